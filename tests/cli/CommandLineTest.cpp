// The front of the program: help, version, usage errors, and commands that load no GUI
// library and never write the settings.

#include "InstalledProgram.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace mx::test {

namespace fs = std::filesystem;

const fs::path& InstalledProgram() {
  static const fs::path program = [] {
    const fs::path prefix = TemporaryHome() / "prefix";
    const CommandRun installed = RunCommand({MX_CMAKE, "--install", MX_BUILD_DIR, "--prefix", prefix.string()});
    EXPECT_EQ(installed.exitCode, 0) << installed.output;
    return prefix / "bin" / "mensurix";
  }();
  return program;
}

namespace {

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      text.append(buffer, static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return text;  // the end, or EIO once the terminal's last writer has gone
    }
  }
}

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& words, bool terminal, const std::vector<std::string>& environment) {
  ProgramRun run;
  std::vector<std::string> argv{InstalledProgram().string()};
  argv.insert(argv.end(), words.begin(), words.end());
  std::vector<char*> args;
  for (std::string& word : argv) args.push_back(word.data());
  args.push_back(nullptr);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.insert(env.end(), environment.begin(), environment.end());
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);

  int outPipe[2], errPipe[2];
  int primary = -1, secondary = -1;
  if (pipe(errPipe) != 0) return run;
  if (terminal) {
    if (openpty(&primary, &secondary, nullptr, nullptr, nullptr) != 0) return run;
    outPipe[0] = primary;
    outPipe[1] = secondary;
  } else if (pipe(outPipe) != 0) {
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
  posix_spawn_file_actions_addclose(&actions, outPipe[0]);
  posix_spawn_file_actions_addclose(&actions, errPipe[0]);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(outPipe[1]);
  close(errPipe[1]);
  if (spawned == 0) {
    // Standard error is short: read after standard output, whose end comes with the exit.
    run.out = ReadAll(outPipe[0]);
    run.err = ReadAll(errPipe[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  }
  close(outPipe[0]);
  close(errPipe[0]);
  if (terminal) run.out.erase(std::remove(run.out.begin(), run.out.end(), '\r'), run.out.end());
  return run;
}

void ExpectAnswers(const std::vector<CommandCase>& cases) {
  for (const CommandCase& c : cases) {
    std::string line = "mensurix";
    for (const std::string& word : c.words) line += " " + word;
    SCOPED_TRACE(line + (c.terminal ? " (on a terminal)" : ""));
    const ProgramRun run = RunProgram(c.words, c.terminal);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

namespace {

TEST(CommandLine, VersionHelpAndUsageErrors) {
  ExpectAnswers({
      {{"--version"}, 0, "Mensurix 4.20.193.4\n", ""},
      {{"frob"}, 2, "", "mensurix: unknown command frob (mensurix --help names the commands)\n"},
      {{"convert", "--frob"}, 2, "", "mensurix: unknown option --frob\nmensurix: see mensurix convert --help\n"},
      {{"convert", "1", "m", "ft", "--places"}, 2, "", "mensurix: --places needs a value\nmensurix: see mensurix convert --help\n"},
      {{"convert", "--json=yes"}, 2, "", "mensurix: --json takes no value\nmensurix: see mensurix convert --help\n"},
  });
}

TEST(CommandLine, HelpNamesTheCommandsTheEnvironmentAndTheUsersFiles) {
  const ProgramRun run = RunProgram({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  for (const std::string& line : std::vector<std::string>{
           "Usage: mensurix [WINDOW OPTIONS]\n",
           "  convert  convert a value between two units of one category\n",
           "  lookup   find rows of a reference table\n",
           "  HOME, XDG_CONFIG_HOME   the settings: " + (TemporaryHome() / ".config/Mensurix/user.reg").string() + "\n",
           "  HOME, XDG_DATA_HOME     the rates copy: " + (TemporaryHome() / ".local/share/Mensurix/exchange_eng.csv").string() + "\n",
           "  MX_DPI                  the window's density (96, 128, 131 or 192)\n",
           "Exit codes: 0 answered, 1 no answer (no rate, an invalid value), 2 usage.\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  // A command's own help, both ways.
  const ProgramRun convert = RunProgram({"convert", "--help"});
  EXPECT_EQ(convert.exitCode, 0);
  EXPECT_EQ(convert.out.substr(0, convert.out.find('\n') + 1),
            "Usage: mensurix convert VALUE FROM TO [--places N] [--grouping|--no-grouping] [--json]\n");
  EXPECT_EQ(RunProgram({"help", "convert"}).out, convert.out);
}

// A copy of the installed program's folder without some of its files, and its program run there.
ProgramRun RunCopyWithout(const std::vector<std::string>& left, const std::vector<std::string>& words) {
  const fs::path copy = TemporaryHome() / "partial";
  fs::remove_all(copy);
  fs::copy(fs::canonical(InstalledProgram()).parent_path(), copy, fs::copy_options::recursive);
  for (const std::string& name : left) fs::remove(copy / name);
  const std::string program = (copy / "mensurix").string();
  const CommandRun run = RunCommand({"sh", "-c", "\"$0\" \"$@\" 2>&1 >/dev/null", program, words[0], words[1], words[2]});
  return {run.exitCode, "", run.output};
}

TEST(CommandLine, MissingFilesBesideTheProgramSayWhich) {
  const ProgramRun noData = RunCopyWithout({"Countries.dat"}, {"lookup", "dialing", "France"});
  EXPECT_EQ(noData.exitCode, 1);
  EXPECT_EQ(noData.err, "mensurix: the data of dialing cannot be read in " + (TemporaryHome() / "partial").string() + "\n");
  // Without its libraries the program cannot start either way, and says why.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"libMensurixCommands.so", {"convert", "1", "m"}}, {"libMensurixWindow.so", {"-platform", "offscreen", "x"}}};
  for (const auto& [library, words] : cases) {
    const ProgramRun run = RunCopyWithout({library}, words);
    EXPECT_EQ(run.exitCode, 5) << library;  // the general error 0x80004005, as an exit code
    EXPECT_EQ(run.err.substr(0, 25), "mensurix: cannot start: /") << library;
    EXPECT_NE(run.err.find(library), std::string::npos) << run.err;
  }
}

// The libraries a run maps, as the dynamic loader reports them.
std::vector<std::string> LoadedLibraries(const std::vector<std::string>& words) {
  const ProgramRun run = RunProgram(words, false, {"LD_DEBUG=libs"});
  std::vector<std::string> libraries;
  std::istringstream lines(run.err);
  for (std::string line; std::getline(lines, line);) {
    const auto at = line.find("calling init: ");
    if (at != std::string::npos) libraries.push_back(line.substr(at + 14));
  }
  return libraries;
}

TEST(CommandLine, CommandsLoadNoGuiLibraryWhileTheWindowDoes) {
  ResetUserFolders();
  auto hasQtGui = [](const std::vector<std::string>& libraries) {
    return std::any_of(libraries.begin(), libraries.end(), [](const std::string& library) {
      return library.find("libQt6Gui") != std::string::npos || library.find("libQt6Widgets") != std::string::npos ||
             library.find("libX11") != std::string::npos || library.find("MensurixWindow") != std::string::npos;
    });
  };
  for (const std::vector<std::string>& words :
       std::vector<std::vector<std::string>>{{"convert", "1", "m", "ft"}, {"lookup", "dialing", "France"}, {"--help"}}) {
    const std::vector<std::string> libraries = LoadedLibraries(words);
    EXPECT_FALSE(libraries.empty()) << words[0];  // the loader did report
    EXPECT_FALSE(hasQtGui(libraries)) << words[0];
  }
  // No display at all: the window's library is loaded, and says it cannot open.
  const ProgramRun window = RunProgram({"-platform", "nowhere"}, false, {"LD_DEBUG=libs"});
  EXPECT_NE(window.err.find("libMensurixWindow.so"), std::string::npos);
  EXPECT_NE(window.err.find("libQt6Gui"), std::string::npos);
}

// The completion as bash runs it for a command line being typed (the last word unfinished).
std::string Completed(const std::string& line) {
  const fs::path script = InstalledProgram().parent_path().parent_path() / "share/bash-completion/completions/mensurix";
  const CommandRun run = RunCommand(
      {"bash", "-c",
       "source \"$1\" && read -ra COMP_WORDS <<< \"$2\" && [[ \"$2\" == *' ' ]] && COMP_WORDS+=('') ; "
       "COMP_WORDS[0]=\"$3\"; COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _mensurix; echo \"${COMPREPLY[*]}\"",
       "bash", script.string(), line, InstalledProgram().string()});
  return run.output;
}

TEST(CommandLine, TheInstalledCompletionOffersWhatTheProgramNames) {
  EXPECT_EQ(Completed("mensurix co"), "convert\n");
  EXPECT_EQ(Completed("mensurix lookup d"), "dialing display\n");
  EXPECT_EQ(Completed("mensurix calc b"), "bmi base\n");
  EXPECT_EQ(Completed("mensurix calc bmi w"), "weight=\n");
  EXPECT_EQ(Completed("mensurix convert 1 m mp"), "mps mph mpg\\ \\(US\\) mpg\\ \\(UK\\)\n");
  EXPECT_EQ(Completed("mensurix convert 1 m ft --pl"), "--places\n");
}

TEST(CommandLine, CommandsNeverWriteTheSettings) {
  ResetUserFolders();
  const fs::path hive = TemporaryHome() / ".config/Mensurix/user.reg";
  const std::string stored =
      "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Mensurix]\n\"DeciSize\"=dword:00000001\n\"GroupDigits\"=dword:00000001\n";
  WriteFile(hive, stored);
  const auto before = fs::last_write_time(hive);
  // The stored Options hold: two places, grouped.
  ExpectAnswers({{{"convert", "1234567.89", "m", "ft"}, 0, "1234567.89 m = 4,050,419.59 ft\n", ""}});
  for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
           {"convert", "12.5", "m", "ft", "--places", "unlimited"}, {"convert", "1", "x", "y"}, {"lookup", "dialing", "33"}})
    RunProgram(words);
  EXPECT_EQ(FileText(hive), stored);
  EXPECT_EQ(fs::last_write_time(hive), before);

  // Without settings, none are made.
  ResetUserFolders();
  EXPECT_EQ(RunProgram({"convert", "12.5", "m", "ft"}).exitCode, 0);
  EXPECT_FALSE(fs::exists(hive));
}

}  // namespace
}  // namespace mx::test
