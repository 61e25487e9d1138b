// Each kind of save is made through the program's own keys, and broken at each file operation.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "tests/faults/faulty_disk.h"
#include "tests/support/screen_test.h"

namespace tarnwick {
namespace {

struct Save {
  const char* Name;
  bool InPredictor;
  std::string Keys;
  std::string_view File;
};

void PrintTo(const Save& save, std::ostream* out) {
  *out << save.Name;
}

class Saves : public ScreenTest, public testing::WithParamInterface<Save> {
 protected:
  void SetUp() override {
    folder_.Write(kPitcherFile, "Byrd          Boston        LFord          Seattle       R");
    if (!HasEntry(folder_ / GetParam().File)) folder_.Write(GetParam().File, "earlier");
    names_ = folder_.Names();
    old_ = Content();
    const FaultyDisk sound(Fault::Error, 0);
    ASSERT_TRUE(Attempt());
    operations_ = sound.Operations();
    trace_ = sound.Trace();
    new_ = Content();
    ASSERT_NE(new_, old_);
  }

  std::string Content() const { return folder_.Read(GetParam().File); }
  void PutOldFileBack() const { folder_.Write(GetParam().File, old_); }

  // False if the program reports a failure.
  bool Attempt() const {
    try {
      GetParam().InPredictor ? Predictor(GetParam().Keys) : Main(GetParam().Keys);
      return true;
    } catch (const Failure&) {
      return false;
    }
  }

  bool AttemptWith(Fault fault, int operation) const {
    PutOldFileBack();
    const FaultyDisk disk(fault, operation);
    return Attempt();
  }

  std::vector<std::string> names_;
  std::string old_;
  std::string new_;
  std::string trace_;
  int operations_ = 0;
};

TEST_P(Saves, ReportAnErrorAndLeaveOneWholeFile) {
  // What a power cut leaves depends on this order.
  EXPECT_THAT(trace_, HasSubstr("write fsync close rename fsync"));
  for (int operation = 1; operation <= operations_; ++operation) {
    SCOPED_TRACE(testing::Message() << "operation " << operation << " of " << trace_);
    const bool succeeded = AttemptWith(Fault::Error, operation);
    EXPECT_TRUE(Content() == new_ || (!succeeded && Content() == old_));
    if (!GetParam().InPredictor) std::filesystem::remove(folder_ / "SORT.TMP");
    EXPECT_EQ(folder_.Names(), names_);
  }
}

TEST_P(Saves, LeaveOneWholeFileWhenKilled) {
  for (int operation = 1; operation <= operations_; ++operation) {
    SCOPED_TRACE(testing::Message() << "operation " << operation << " of " << trace_);
    if (fork() == 0) _exit(AttemptWith(Fault::Kill, operation) ? 0 : 1);
    int status = 0;
    wait(&status);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_TRUE(Content() == new_ || Content() == old_);

    // The next save succeeds, and clears away whatever the killed one left.
    EXPECT_TRUE(AttemptWith(Fault::Error, 0));
    EXPECT_EQ(folder_.Names(), names_);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Every, Saves, testing::Values(
    Save{"AddGame",    false, "Enter Down Enter" + Date(403) + "Enter*3", kGameFile},
    Save{"DeleteGame", false, "Enter Down*2 Enter" + Date(403) + "Enter Up Enter", kGameFile},
    Save{"Lines",      false, "Down Enter Down*2 Enter" + Date(403) + "Enter*4", kGameFile},
    Save{"Starters",   false, "Down Enter Down*3 Enter" + Date(406) + "Enter*3", kGameFile},
    Save{"Pitcher",    false, "Down Enter Down*3 Enter" + Date(406) + "Enter Up Enter =X F10", kPitcherFile},
    Save{"BoxScore",   false, "Down*2 Enter Down Enter" + Date(403) + "Enter =9 F10", kGameFile},
    Save{"Year",       false, "Tab", "QZ.CFG"},
    Save{"Audit",      false, "Up*2 Enter Down Enter*2", "AUDIT.TXT"},
    Save{"DayFile",    false, "Up*2 Enter Down*3 Enter" + Date(403) + "Enter", "LINES.TXT"},
    Save{"Settings",   true,  "Down*4 Enter =9 F10", "QZ.CFG"},
    Save{"Picks",      true,  "Down Enter Enter" + Date(406) + "F2", "PICKS.TXT"},
    Save{"ReturnFlag", true,  "Escape", "SORT.TMP"}),
    testing::PrintToStringParamName());
// clang-format on

}  // namespace
}  // namespace tarnwick
