// The setup host's own rules: the package list, the layout of an installation, the launcher.

#include "installer/setup/DesktopEntry.h"
#include "installer/setup/InstallLayout.h"
#include "installer/setup/Package.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>

namespace mx::setup {
namespace {

namespace fs = std::filesystem;

constexpr char kBase[] = "program mensurix\nhooks libInstavo.so\n";

// Empty lines, lines of blanks alone and "#" lines are left out.
TEST(PackageList, ReadsTheFiveKindsOfLine) {
  const auto package = PackageOf(
      "# written by the build\n\nprogram mensurix\n   \nhooks libInstavo.so\n\t \nfile CanVat.dat\r\n\r\n"
      "icon 16x16 icons/16x16.svg\nicon scalable icons/128x128.svg\ncompletion mensurix.bash\n");
  ASSERT_TRUE(package);
  EXPECT_EQ(package->program, "mensurix");
  EXPECT_EQ(package->hooks, "libInstavo.so");
  ASSERT_EQ(package->files.size(), 6u);
  EXPECT_EQ(package->files[5].role, PackageRole::Completion);
  EXPECT_EQ(package->files[5].path, "mensurix.bash");
  EXPECT_EQ(package->files[2].role, PackageRole::File);
  EXPECT_EQ(package->files[2].path, "CanVat.dat");
  EXPECT_EQ(package->files[3].role, PackageRole::Icon);
  EXPECT_EQ(package->files[3].themeSize, "16x16");
  EXPECT_EQ(package->files[3].path, "icons/16x16.svg");
  EXPECT_EQ(package->files[4].themeSize, "scalable");
}

TEST(PackageList, RefusesAListWithALineThatCouldLeaveItsFolder) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"an absolute file", std::string(kBase) + "file /etc/passwd\n"},
      {"the folder above", std::string(kBase) + "file ..\n"},
      {"a file below a folder", std::string(kBase) + "file data/CanVat.dat\n"},
      {"a control character", std::string(kBase) + "file Can\x01Vat.dat\n"},
      {"an icon from above", std::string(kBase) + "icon 16x16 icons/../../secret.svg\n"},
      {"an absolute icon", std::string(kBase) + "icon 16x16 /icons/16x16.svg\n"},
      {"a size that is a path", std::string(kBase) + "icon ../../16x16 icons/16x16.svg\n"},
      {"a size that is not square", std::string(kBase) + "icon 16x24 icons/16x24.svg\n"},
      {"an icon that is no picture", std::string(kBase) + "icon 16x16 icons/16x16.sh\n"},
      {"an unknown kind", std::string(kBase) + "script postinst\n"},
      {"a completion from above", std::string(kBase) + "completion ../mensurix.bash\n"},
      {"a word too many", std::string(kBase) + "file CanVat.dat now\n"},
      {"a name missing", std::string(kBase) + "file\n"},
      {"a second program", std::string(kBase) + "program other\n"},
      {"no hooks", "program mensurix\nfile CanVat.dat\n"},
      {"no program", "hooks libInstavo.so\n"},
  };
  for (const Case& c : cases) EXPECT_FALSE(PackageOf(c.text)) << c.name;
}

TEST(InstallLayout, TheUsersOwnFollowsTheDesktopsFoldersAndAPrefixHoldsEverything) {
  const test::ScopedVariable data("XDG_DATA_HOME", "/data/home");
  const InstallLayout user = UserLayout();
  const fs::path home = test::TemporaryHome();
  EXPECT_EQ(user.programFolder, home / ".local/lib/mensurix");
  EXPECT_EQ(user.binFolder, home / ".local/bin");
  EXPECT_EQ(user.Launcher(), "/data/home/applications/org.mensurix.Mensurix.desktop");
  EXPECT_EQ(user.ThemeIcon("16x16", "icons/16x16.svg"), "/data/home/icons/hicolor/16x16/apps/org.mensurix.Mensurix.svg");

  const InstallLayout opt = PrefixLayout("/opt/x/../mensurix");
  EXPECT_EQ(opt.programFolder, "/opt/mensurix/lib/mensurix");
  EXPECT_EQ(opt.binFolder, "/opt/mensurix/bin");
  EXPECT_EQ(opt.Launcher(), "/opt/mensurix/share/applications/org.mensurix.Mensurix.desktop");
  EXPECT_EQ(opt.ThemeIcon("scalable", "icons/128x128.svg"), "/opt/mensurix/share/icons/hicolor/scalable/apps/org.mensurix.Mensurix.svg");
  EXPECT_TRUE(PrefixLayout("relative").programFolder.is_absolute());
}

std::string ExecLine(const std::string& entry) {
  const std::size_t start = entry.find("\nExec=");
  return start == std::string::npos ? "" : entry.substr(start + 1, entry.find('\n', start + 1) - start - 1);
}

TEST(DesktopEntry, TheProgramIsQuotedSoThatAnyPathStartsIt) {
  EXPECT_EQ(ExecLine(DesktopEntryFor("/opt/Mensurix 4/lib/mensurix/mensurix").value()),
            R"(Exec="/opt/Mensurix 4/lib/mensurix/mensurix")");
  EXPECT_EQ(ExecLine(DesktopEntryFor("/home/o'b \"x\"/$HOME/`a`/back\\slash/100%/mensurix").value()),
            R"(Exec="/home/o'b \\"x\\"/\\$HOME/\\`a\\`/back\\\\slash/100%%/mensurix")");
  EXPECT_FALSE(DesktopEntryFor("lib/mensurix/mensurix")) << "relative";
  EXPECT_FALSE(DesktopEntryFor("/opt/two\nlines/mensurix"));
  EXPECT_FALSE(DesktopEntryFor("/opt/\xFF/mensurix")) << "not UTF-8";
}

TEST(DesktopEntry, TheDesktopsValidatorAcceptsTheLauncher) {
  const fs::path launcher = test::TemporaryHome() / "mensurix.desktop";
  for (const char* program : {"/home/user/.local/lib/mensurix/mensurix", "/home/o'b \"x\"/$HOME/100%/mensurix"}) {
    test::WriteFile(launcher, DesktopEntryFor(program).value());
    const test::CommandRun validator = test::RunCommand({"desktop-file-validate", launcher.string()});
    EXPECT_EQ(validator.exitCode, 0) << program << ": " << validator.output;
    EXPECT_EQ(validator.output.find("error"), std::string::npos) << validator.output;
  }
}

}  // namespace
}  // namespace mx::setup
