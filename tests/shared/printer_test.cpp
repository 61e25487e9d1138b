/*
 * Prints into a scratch folder, either to an LPT1 file or pipe found there or through a fake lp
 * program. The fixture narrows PATH to that folder, so a test without InstallSpooler has no
 * spooler at all. The fake lp leaves its input and options in files, which the tests read back.
 */
#include "shared/platform/printer.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>

#include "shared/platform/descriptor.h"
#include "tests/support/screen_test.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;

// The only programs on the PATH are those in the scratch folder.
class Printer : public testing::Test {
 protected:
  void SetUp() override { setenv("PATH", folder_.Root().c_str(), 1); }
  void TearDown() override { setenv("PATH", path_.c_str(), 1); }

  void InstallSpooler(const std::string& commands) const {
    // The script gets the real PATH back, because it needs programs such as cat and sleep.
    folder_.Write("lp", "#!/bin/sh\nPATH=" + path_ + '\n' + commands);
    std::filesystem::permissions(folder_ / "lp", std::filesystem::perms::owner_all);
  }

  void ExpectNotReady(const std::string& text = "line") const {
    EXPECT_THAT([&] { Print(folder_.Root(), text, 50ms); },
                testing::AllOf(FailsWith("Printer not ready"), FailsWith("LPT1"), FailsWith("lp")));
  }

  // Initialised before SetUp runs, so it holds the PATH as it was before the change.
  std::string path_ = std::getenv("PATH");
  ScratchFolder folder_;
};

TEST_F(Printer, AppendsToLpt1RatherThanSpool) {
  // This spooler fails, so the test passes only if Print leaves it alone.
  InstallSpooler("exit 1");
  folder_.Write("lpt1", "one");
  Print(folder_.Root(), "two");
  EXPECT_EQ(folder_.Read("lpt1"), "onetwo");
}

TEST_F(Printer, SpoolsOneJobInSilenceAtAPitchThatFitsA4) {
  // $0 is the script's own path, so the job and the options land beside it as lp.job and
  // lp.options.
  InstallSpooler("cat > $0.job; echo $* > $0.options; echo chatter; echo chatter >&2");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  Print(folder_.Root(), "a\r\nb\r\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(folder_.Read("lp.job"), "a\r\nb\r\n");
  EXPECT_EQ(folder_.Read("lp.options"), "-o cpi=12\n");
}

TEST_F(Printer, IsNotReadyIfTheSpoolerIsMissingFailsOrHangs) {
  ExpectNotReady();
  InstallSpooler("exit 1");
  ExpectNotReady();
  InstallSpooler("sleep 1000");
  ExpectNotReady();
}

TEST_F(Printer, DoesNotHangOnAPipeThatNobodyReads) {
  ASSERT_EQ(mkfifo((folder_ / "LPT1").c_str(), 0600), 0);
  ExpectNotReady();
  // With a reader present the pipe can be opened, but 4 MiB is more than it buffers, so the write
  // stalls until the 50 ms are over.
  const Descriptor idle_reader(open((folder_ / "LPT1").c_str(), O_RDONLY | O_NONBLOCK));
  ExpectNotReady(std::string(std::size_t{4} << 20, 'x'));
}

}  // namespace
}  // namespace tarnwick
