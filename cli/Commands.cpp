#include "cli/Commands.h"

#include "cli/CommandServices.h"
#include "cli/Console.h"
#include "cli/CalcCommand.h"
#include "cli/ConvertCommand.h"
#include "cli/DisplayOptions.h"
#include "cli/LookupCommand.h"
#include "cli/MoneyCommands.h"
#include "currency/logic/RatesStore.h"
#include "platform/core/FileRegistry.h"

#include "ProgramVersion.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace mx::cli {

namespace {

constexpr std::array<OptionSpec, 4> kConvertOptions{{kDisplayOptions[0], kDisplayOptions[1], kDisplayOptions[2], {"--list", false}}};

constexpr OptionSpec kListOption[] = {{"--list", false}};
constexpr OptionSpec kGroupingOptions[] = {kDisplayOptions[1], kDisplayOptions[2]};
constexpr OptionSpec kRatesOptions[] = {{"--update", false}, {"--yes", false}};

constexpr Command kCommands[] = {
    {"convert", "VALUE FROM TO [--places N] [--grouping|--no-grouping] [--json]",
     "convert a value between two units of one category",
     "FROM and TO are units as the unit lists show them (ft, km/h, \"gal (US)\") or by their usual\n"
     "symbols (°F or F, L/100 km, mpg), letter case and spaces aside; the category is the one that\n"
     "holds both. The result is the unit screen's: --places (unlimited, 2, 4, 6 or 8) and\n"
     "--grouping or --no-grouping as in Options, the stored Options when not given.\n"
     "  --list   every unit, by category\n"
     "Examples:\n"
     "  mensurix convert 12.5 m ft\n"
     "  mensurix convert -40 F C\n"
     "  mensurix convert 6.5 \"L/100 km\" mpg --places 2\n",
     kConvertOptions, RunConvert},
    {"lookup", "TABLE QUERY [--json] | --list",
     "find rows of a reference table",
     "TABLE is one of the reference tables (--list names them). QUERY finds what the screens'\n"
     "finds do: a sheet or group whose name begins with it whole (\"Canada\" in vat, \"Ontario\" in\n"
     "area), else the rows whose first column begins with it, letter case aside, or whose code is\n"
     "it (a dialing code, an area code, a country code). On a terminal the rows are aligned under\n"
     "their headings; for a program they are tab-separated, a sheet's or group's name first.\n"
     "  --list   the tables\n"
     "Examples:\n"
     "  mensurix lookup dialing France\n"
     "  mensurix lookup area 416\n"
     "  mensurix lookup vat Germany --json\n",
     kListOption, RunLookup},
    {"money", "AMOUNT FROM [TO...] [--grouping|--no-grouping] [--json]",
     "convert money with your rates, as the currency screen does",
     "FROM and TO are currency codes (USD, eur); without TO, the four targets the currency screen\n"
     "shows. The rates are your copy's (mensurix rates), their date and age on standard error\n"
     "(fields of --json); a rate you typed on the screen for a currency the rates lack is used\n"
     "for that pair, marked \"your rate\". Amounts have two decimals, grouped as in Options unless\n"
     "--grouping or --no-grouping says otherwise. A code without a rate answers exit code 1.\n"
     "Examples:\n"
     "  mensurix money 100 USD\n"
     "  mensurix money 250 eur gbp jpy --json\n",
     kGroupingOptions, RunMoney},
    {"euro", "AMOUNT FROM [TO...] [--grouping|--no-grouping] [--json]",
     "convert between the euro and the currencies it replaced",
     "At the irrevocable fixed rates, rounded to the cent as the law says (half a cent up), as the\n"
     "euro screen does; without TO, the four targets the euro screen shows. The codes: EUR, ATS,\n"
     "BEF, EEK, FIM, FRF, DEM, GRD, IEP, ITL, LUF, NLG, PTE, ESP, SIT, SKK, CYP, MTL, LVL, LTL,\n"
     "HRK, BGN.\n"
     "Examples:\n"
     "  mensurix euro 500 EUR DEM FRF\n"
     "  mensurix euro 1000 DEM\n",
     kGroupingOptions, RunEuro},
    {"rates", "[--update [--yes]] [--json]",
     "show the rates' date and the rates, or download new ones",
     "Without options, the date and age of your copy of the rates (on standard error) and each\n"
     "currency's value in Canadian dollars. --update downloads the Bank of Canada's rates as the\n"
     "currency screen's Update does and replaces your copy only with a whole, valid file; when the\n"
     "new rates lack currencies yours have, it asks first (a terminal), and --yes answers yes.\n"
     "Examples:\n"
     "  mensurix rates\n"
     "  mensurix rates --update\n",
     kRatesOptions, RunRates},
    {"calc", "NAME NAME=VALUE... [--places N] [--grouping|--no-grouping] [--json]",
     "run a calculator",
     "Each input is NAME=VALUE (numbers with \".\" as their point, dates as YYYY-MM-DD, choices as\n"
     "words: a choice left out is its first word). The results are the calculator screen's;\n"
     "--places and --grouping as in Options for the results the screens give with them.\n"
     "Examples:\n"
     "  mensurix calc windchill temp=-10 wind=30\n"
     "  mensurix calc bmi weight=70 height=1.75\n"
     "  mensurix calc days from=2027-01-01 to=2027-12-25\n"
     "  mensurix calc electrical volts=230 ohms=50 want=amperes\n"
     "The calculators:\n",
     kDisplayOptions, RunCalc, CalculatorsHelp},
};

constexpr std::string_view kWindowOptions =
    "The window takes Qt's own options, among them -platform NAME, -display DISPLAY, -style STYLE\n"
    "and -reverse; a second start brings the running window forward.\n";

std::string EnvironmentText() {
  return "Environment:\n"
         "  HOME, XDG_CONFIG_HOME   the settings: " +
         platform::FileRegistry::DefaultFolder().string() +
         "/user.reg\n"
         "  HOME, XDG_DATA_HOME     the rates copy: " +
         currency::UserRatesPath(false).string() +
         "\n"
         "  XDG_RUNTIME_DIR         where a running window is found by a second start\n"
         "  LC_ALL, LC_NUMERIC, LANG  the separators of grouped numbers\n"
         "  MX_DPI                  the window's density (96, 128, 131 or 192)\n"
         "  BROWSER                 the program that shows the help\n"
         "  DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM  where the window opens\n";
}

std::string ProgramHelp() {
  std::string text =
      "Usage: mensurix [WINDOW OPTIONS]\n"
      "       mensurix COMMAND [ARGUMENTS] [--json]\n"
      "       mensurix --help | --version | COMMAND --help\n"
      "\n"
      "Without a command, opens the window. The commands answer in the shell, without a display,\n"
      "from the same settings and data files as the window; they never change the settings.\n"
      "\n"
      "Commands:\n";
  std::vector<std::vector<std::string>> rows;
  for (const Command& command : kCommands) rows.push_back({"  " + std::string(command.name), std::string(command.summary)});
  text += ColumnsText(rows, true);
  text +=
      "\n"
      "Options:\n"
      "  --help     this text, or a command's own\n"
      "  --version  the program's version\n"
      "  --json     a command's answer as JSON, one object a line\n";
  text += "\n";
  text += kWindowOptions;
  text += "\n";
  text += EnvironmentText();
  text +=
      "\n"
      "Exit codes: 0 answered, 1 no answer (no rate, an invalid value), 2 usage.\n";
  return text;
}

std::string CommandHelp(const Command& command) {
  return "Usage: mensurix " + std::string(command.name) + " " + std::string(command.synopsis) + "\n" +
         std::string(command.summary) + ".\n\n" + std::string(command.details) +
         (command.moreDetails ? command.moreDetails() : std::string());
}

constexpr OptionSpec kCommonOptions[] = {{"--json", false}, {"--help", false}};

int RunCommand(const Command& command, std::span<char* const> words) {
  std::vector<OptionSpec> options(std::begin(kCommonOptions), std::end(kCommonOptions));
  options.insert(options.end(), command.options.begin(), command.options.end());
  const std::optional<Arguments> arguments = ParseArguments(words, options);
  if (!arguments) {
    Complain("see mensurix " + std::string(command.name) + " --help");
    return kUsage;
  }
  if (arguments->Has("--help")) {
    WriteOut(CommandHelp(command));
    return kAnswered;
  }
  CommandServices services;
  return command.run(*arguments);
}

bool IsHelp(std::string_view word) { return word == "--help" || word == "-h" || word == "help"; }

}  // namespace

std::span<const Command> Commands() { return kCommands; }

int RunCommandLine(int argc, char** argv) {
  if (argc < 2) {
    Complain("a command, please (mensurix --help names them)");
    return kUsage;
  }
  const std::string_view first = argv[1];
  const std::span<char* const> rest(argv + 2, static_cast<std::size_t>(argc - 2));
  if (IsHelp(first)) {
    if (!rest.empty()) {
      const auto command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                        [&](const Command& c) { return c.name == rest[0]; });
      if (command != std::end(kCommands)) {
        WriteOut(CommandHelp(*command));
        return kAnswered;
      }
    }
    CommandServices services;  // the paths the help names are the user's own
    WriteOut(ProgramHelp());
    return kAnswered;
  }
  if (first == "--version" || first == "-v") {
    WriteOut(std::string("Mensurix ") + kProgramVersionText + "\n");
    return kAnswered;
  }
  for (const Command& command : kCommands)
    if (command.name == first) return RunCommand(command, rest);
  Complain("unknown command " + std::string(first) + " (mensurix --help names the commands)");
  return kUsage;
}

}  // namespace mx::cli
