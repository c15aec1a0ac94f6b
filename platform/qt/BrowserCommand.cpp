#include "platform/qt/BrowserCommand.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

namespace mx::platform {
namespace {

// The Exec line's words: split at spaces outside double quotes; inside them a backslash keeps
// the character after it.
QStringList ExecWords(const QString& exec) {
  QStringList words;
  QString word;
  bool quoted = false;
  bool inWord = false;
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec[i];
    if (quoted) {
      if (c == u'\\' && i + 1 < exec.size()) word += exec[++i];
      else if (c == u'"') quoted = false;
      else word += c;
    } else if (c == u'"') {
      quoted = true;
      inWord = true;
    } else if (c == u' ' || c == u'\t') {
      if (inWord) words.append(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.append(word);
  return words;
}

// The desktop entry of that id in the data folders, the user's first.
QString DesktopEntryPath(const QString& id) {
  QString home = qEnvironmentVariable("XDG_DATA_HOME");
  if (home.isEmpty()) home = QDir::homePath() + QStringLiteral("/.local/share");
  QString system = qEnvironmentVariable("XDG_DATA_DIRS");
  if (system.isEmpty()) system = QStringLiteral("/usr/local/share:/usr/share");
  for (const QString& folder : QStringList{home} + system.split(u':', Qt::SkipEmptyParts)) {
    const QString path = folder + QStringLiteral("/applications/") + id;
    if (QFile::exists(path)) return path;
  }
  return {};
}

// The Exec value of the entry's [Desktop Entry] group.
QString ExecLine(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QTextStream in(&file);
  bool inEntry = false;
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.startsWith(u'[')) inEntry = line == QStringLiteral("[Desktop Entry]");
    else if (inEntry && line.startsWith(QStringLiteral("Exec="))) return line.mid(5);
  }
  return {};
}

}  // namespace

QStringList EnvironmentBrowserCommand(const QString& address) {
  const QString browsers = qEnvironmentVariable("BROWSER");
  for (const QString& entry : browsers.split(u':', Qt::SkipEmptyParts)) {
    QStringList words = entry.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) continue;
    const QString program = QStandardPaths::findExecutable(words.front());
    if (program.isEmpty()) continue;
    words.front() = program;
    bool placed = false;
    for (qsizetype i = 1; i < words.size(); ++i) {
      if (!words[i].contains(QStringLiteral("%s"))) continue;
      words[i].replace(QStringLiteral("%s"), address);
      placed = true;
    }
    if (!placed) words.append(address);
    return words;
  }
  return {};
}

QStringList ExecCommand(const QString& exec, const QString& address) {
  QStringList command;
  bool placed = false;
  for (const QString& word : ExecWords(exec)) {
    if (word == QStringLiteral("%u") || word == QStringLiteral("%U")) {
      command.append(address);
      placed = true;
      continue;
    }
    QString kept;
    for (qsizetype i = 0; i < word.size(); ++i) {
      if (word[i] != u'%' || i + 1 == word.size()) {
        kept += word[i];
        continue;
      }
      // %% is a percent sign; every other code (%f, %i, %c, %k...) is left out.
      if (word[++i] == u'%') kept += u'%';
    }
    if (!kept.isEmpty()) command.append(kept);
  }
  if (!placed || command.isEmpty()) return {};
  if (const QString program = QStandardPaths::findExecutable(command.front()); !program.isEmpty()) {
    command.front() = program;
    return command;
  }
  return {};
}

QStringList DefaultBrowserCommand(const QString& address) {
  const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (query.isEmpty()) return {};
  QProcess process;
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(query, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")});
  // A short script; the program waits for it, as F1 waits for nothing else.
  if (!process.waitForFinished(3000) || process.exitCode() != 0) return {};
  const QString id = QString::fromUtf8(process.readAllStandardOutput()).section(u'\n', 0, 0).trimmed();
  if (id.isEmpty() || id.contains(u'/')) return {};
  const QString path = DesktopEntryPath(id);
  return path.isEmpty() ? QStringList() : ExecCommand(ExecLine(path), address);
}

}  // namespace mx::platform
