#include "screenparts/ScreenServices.h"

#include "platform/core/Folders.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/qt/Page.h"
#include "platform/qt/ShellServices.h"
#include "platform/qt/Text.h"
#include "screenparts/SharedIds.h"
#include "platform/core/ResourceTypes.h"
#include "shared/numbers/NumberText.h"
#include "shared/settings/SettingsStore.h"

#include <QProcess>
#include <QUrl>

#include <filesystem>

namespace mx {
namespace {

// The user's calculator command, a text value that may name a program with its arguments.
QString CalculatorSetting() {
  platform::Registry* registry = platform::Core().registry;
  if (!registry) return {};
  platform::RegKey key = 0;
  if (!registry->OpenKey(platform::Hive::CurrentUser, u"Software\\Mensurix\\Device", key)) return {};
  const std::optional<std::u16string> text = registry->ReadText(key, u"Calculator");
  registry->CloseKey(key);
  return text ? platform::ToQString(*text).trimmed() : QString();
}

class ProgramNumberEntry : public platform::NumberEntry {
 public:
  std::u16string Pasted(std::u16string_view text) override {
    return PastedNumberText(text, CurrentDisplayOptions().groupDigits);
  }
  std::u16string DecimalSeparator() override {
    platform::LocaleInfo* locale = platform::Core().locale;
    return locale ? locale->UserNumberValues().decimalSeparator : std::u16string(u".");
  }
};

}  // namespace

void InstallNumberEntry() {
  static ProgramNumberEntry entry;
  platform::Shell().numberEntry = &entry;
}

DisplayOptions CurrentDisplayOptions() {
  const SettingsStore& settings = Settings();
  return {.deciSize = settings.DeciSize, .groupDigits = settings.GroupDigits};
}

platform::MenuBar& CreateMenuBar(platform::Page& screen, int menuBarId) { return screen.MakeMenuBar(menuBarId); }

platform::MenuBar& CreateMenuBar(platform::Page& screen) { return screen.MakeEmptyMenuBar(); }

void CopyTextToClipboard(platform::Window&, std::u16string_view text) {
  if (text.empty()) return;
  if (platform::Clipboard* clipboard = platform::Shell().clipboard) clipboard->SetText(text);
}

void ShowHelp(std::u16string_view anchor) {
  platform::Folders* folders = platform::Core().folders;
  platform::ShellOpener* opener = platform::Shell().shellOpener;
  if (!folders || !opener) return;
  const std::filesystem::path file = folders->ProgramFolder() / std::filesystem::path(kHelpFileName);
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return;
  QUrl url = QUrl::fromLocalFile(QString::fromStdString(file.string()));
  if (!anchor.empty() && anchor.front() == u'#') anchor.remove_prefix(1);
  if (!anchor.empty()) url.setFragment(platform::ToQString(anchor));
  // A desktop without a program for the help file is said so: the key would seem dead.
  opener->OpenReportingFailure(platform::ToU16(url.toString(QUrl::FullyEncoded)), [] {
    platform::ShowMessage(res::LoadString(res::kStringHelpNotShown), platform::MessageBoxIcon::Warning);
  });
}

void LaunchCalculator(platform::Window&) {
  platform::ProcessLauncher* processes = platform::Shell().processes;
  if (!processes) return;
  if (const QStringList command = QProcess::splitCommand(CalculatorSetting()); !command.isEmpty()) {
    std::vector<std::u16string> arguments;
    for (qsizetype i = 1; i < command.size(); ++i) arguments.push_back(platform::ToU16(command[i]));
    processes->Start(platform::ToU16(command.front()), arguments);
    return;
  }
  for (std::u16string_view name : kCalculators) {
    if (const std::u16string program = processes->FindProgram(name); !program.empty()) {
      processes->Start(program, {});
      return;
    }
  }
}

}  // namespace mx
