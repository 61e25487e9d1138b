// Each kind of save is made through the program's own keys, and broken at each file operation.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "shared/text/strings.h"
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
    operations_ = sound.Trace();
    for (const std::string& name : operations_) trace_ += Join(name, ' ');
    // What a power cut leaves depends on this order. And an operation that this build calls by
    // another name would never be broken.
    ASSERT_THAT(trace_, testing::ContainsRegex("open read .*open open fchown fchmod fchown "
                                               "(write )+fsync close rename fsync"));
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

  bool AttemptWith(Fault fault, std::size_t operation) const {
    PutOldFileBack();
    const FaultyDisk disk(fault, operation);
    return Attempt();
  }

  // The signal that ends a process in which the attempt is made, or 0.
  int EndingSignal(Fault fault, std::size_t operation) const {
    if (fork() == 0) _exit(AttemptWith(fault, operation) ? 0 : 1);
    int status = 0;
    wait(&status);
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  }

  // Of the first operation with this name, counted from 1.
  std::size_t NumberOf(std::string_view name) const {
    return static_cast<std::size_t>(std::ranges::find(operations_, name) - operations_.begin()) + 1;
  }

  std::vector<std::string> names_;
  std::string old_;
  std::string new_;
  std::vector<std::string> operations_;
  std::string trace_;
};

TEST_P(Saves, ReportAnErrorAndLeaveOneWholeFile) {
  for (std::size_t operation = 1; operation <= operations_.size(); ++operation) {
    SCOPED_TRACE(testing::Message() << "operation " << operation << " of " << trace_);
    const bool succeeded = AttemptWith(Fault::Error, operation);
    // Nothing is lost if a file that was only read fails to close.
    const bool harmless =
        operations_[operation - 1] == "close" && operation + 1 != NumberOf("rename");
    EXPECT_EQ(succeeded, harmless);
    EXPECT_TRUE(Content() == new_ || (!succeeded && Content() == old_));
    if (!GetParam().InPredictor) std::filesystem::remove(folder_ / "SORT.TMP");
    EXPECT_EQ(folder_.Names(), names_);
  }
}

TEST_P(Saves, LeaveOneWholeFileWhenKilled) {
  for (std::size_t operation = 1; operation <= operations_.size(); ++operation) {
    SCOPED_TRACE(testing::Message() << "operation " << operation << " of " << trace_);
    ASSERT_EQ(EndingSignal(Fault::Kill, operation), SIGKILL);
    EXPECT_TRUE(Content() == new_ || Content() == old_);

    // The next save succeeds, and clears away whatever the killed one left.
    EXPECT_TRUE(AttemptWith(Fault::Error, 0));
    EXPECT_EQ(folder_.Names(), names_);
  }
}

TEST_P(Saves, GoOnAfterAShortWrite) {
  EXPECT_TRUE(AttemptWith(Fault::ShortWrite, NumberOf("write")));
  EXPECT_EQ(Content(), new_);
}

TEST_P(Saves, AreFinishedBeforeASignalEndsTheProgram) {
  EXPECT_NE(EndingSignal(Fault::Signals, NumberOf("write")), 0);
  EXPECT_EQ(Content(), new_);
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
