/*
 * Checks file lookup, saving, reading, folder locking and the guard on listing names against real
 * files. Each test works in a ScratchFolder of its own, adds the links, pipes or permissions it
 * needs, and then looks at the folder again or at the error text. The write protection test also
 * changes the user of the process for a while and has to change it back.
 */
#include "shared/platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/screen_test.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

TEST(Locate, IgnoresCaseAndLetsNoEmptyFileHideAFullOne) {
  const ScratchFolder folder;
  folder.Write("qzr-1996.dat", "games");  // beside the shipped, empty QZR-1996.DAT
  folder.Write("qz.cfg", "another");
  folder.Write("empty.txt", "");
  fs::create_directory(folder / "out");
  EXPECT_EQ(Locate(folder.Root(), "base1.scr"), folder / "BASE1.SCR");
  // The exact spelling exists but is empty, so the lower-case file with content wins. In the next
  // case both files have content and the exact spelling wins.
  EXPECT_EQ(Locate(folder.Root(), "QZR-1996.DAT"), folder / "qzr-1996.dat");
  EXPECT_EQ(Locate(folder.Root(), "QZ.CFG"), folder / "QZ.CFG");
  EXPECT_EQ(Locate(folder.Root(), "EMPTY.TXT"), folder / "empty.txt");
  // The folder is matched without regard to case, while the missing file keeps the spelling asked
  // for.
  EXPECT_EQ(Locate(folder.Root(), "OUT/New.txt"), folder / "out/New.txt");
}

TEST(SaveFile, FollowsALinkAndKeepsThePermissions) {
  const ScratchFolder folder;
  // A newly created file would not get this mode under a usual umask, so it survives only if
  // saving preserves it.
  constexpr auto kUnusual = fs::perms::owner_all | fs::perms::others_write;
  fs::create_directory(folder / "elsewhere");
  folder.Write("elsewhere/real", "old");
  fs::permissions(folder / "elsewhere/real", kUnusual);
  fs::create_symlink("elsewhere/real", folder / "link");

  SaveFile(folder / "link", {"ne", "w"});
  EXPECT_TRUE(fs::is_symlink(folder / "link"));
  EXPECT_EQ(folder.Read("elsewhere/real"), "new");
  EXPECT_EQ(fs::status(folder / "elsewhere/real").permissions(), kUnusual);
}

TEST(SaveFile, HeedsWriteProtection) {
  const ScratchFolder folder;
  folder.Write("protected", "old");
  fs::permissions(folder / "protected", fs::perms::owner_read);
  // Lets the other user create files here, so the refusal below must come from the file's own mode
  // and not from the folder's.
  fs::permissions(folder.Root(), fs::perms::all);

  constexpr uid_t kNobody = 65534;  // nothing is protected from root
  const uid_t user = getuid();
  const uid_t saver = user == 0 ? kNobody : user;
  // The saved user ID stays the old one, which is what permits the switch back below. The checks
  // in between are EXPECTs, which carry on after a failure, so the switch back is still reached.
  ASSERT_EQ(setresuid(saver, saver, user), 0);
  EXPECT_NO_THROW(SaveFile(folder / "another", {"new"}));
  EXPECT_THAT([&] { SaveFile(folder / "protected", {"new"}); },
              FailsWith("Permission denied while saving protected"));
  ASSERT_EQ(setresuid(user, user, user), 0);
  EXPECT_EQ(folder.Read("protected"), "old");
}

TEST(Files, RefuseWhatIsNotAnOrdinaryFile) {
  const ScratchFolder folder;
  // A plain open of a pipe for reading blocks until a writer comes, so a missing check would show
  // as a hang.
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  EXPECT_THAT([&] { ReadFile(folder / "pipe", IfMissing::Fail); },
              FailsWith("Not an ordinary file while reading pipe"));
  EXPECT_THAT([&] { SaveFile(folder / "pipe", {"x"}); },
              FailsWith("Not an ordinary file while saving pipe"));
}

TEST(FolderLock, AdmitsOneHolderAndLeavesNothingBehind) {
  const ScratchFolder folder;
  const auto names = folder.Names();
  {
    const FolderLock first(folder.Root());
    EXPECT_THAT([&] { const FolderLock second(folder.Root()); }, FailsWith("in use"));
    // Compared while the lock is held: locking adds no visible file to the folder.
    EXPECT_EQ(folder.Names(), names);
  }
  EXPECT_NO_THROW(FolderLock{folder.Root()});
}

TEST(DataFolder, KeepsListingsOffItsOwnFiles) {
  const ScratchFolder folder;
  fs::create_directory(folder / "sub");
  fs::create_symlink("QZ.CFG", folder / "soft");
  fs::create_symlink("SORT.TMP", folder / "dangling");
  fs::create_hard_link(folder / "QZR-1995.DAT", folder / "hard");
  // Makes sub/games the target of a data file's name, so a listing written there would end up in
  // that data file.
  fs::create_symlink("sub/games", folder / "QZR-1994.DAT");
  for (const char* name : {"", ".", "sub", "new/", "/dev/null", "QZR-1995.DAT", "pit-2001.dat",
                           "./qz.cfg", "sub/../QZTEAM.LST", "sort.tmp", "Int2.scr", "qzmain",
                           "QZR-PKS", "soft", "dangling", "hard", "sub/games"}) {
    EXPECT_FALSE(folder.Data().MayWriteListing(name)) << name;
  }
  // Neither the prefix nor the extension alone reserves a name: QZR-1995.TXT and QZR-OLD.DAT are
  // both allowed.
  for (const char* name : {"AUDIT.TXT", "sub/a.txt", "QZR-1995.TXT", "QZR-OLD.DAT"}) {
    EXPECT_TRUE(folder.Data().MayWriteListing(name)) << name;
  }
}

}  // namespace
}  // namespace tarnwick
