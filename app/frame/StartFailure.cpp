#include "app/frame/StartFailure.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace mx {
namespace {

std::string Reason(const std::filesystem::path& folder, int error) {
  struct stat status {};
  if (lstat(folder.c_str(), &status) == 0) {
    if (S_ISLNK(status.st_mode)) return "it is a symbolic link";
    if (status.st_uid != geteuid()) return "it belongs to another user";
    if (!S_ISDIR(status.st_mode)) return "it is not a folder";
  }
  return std::strerror(error);
}

}  // namespace

std::string InstanceFolderProblem(const std::filesystem::path& folder, int error) {
  const std::string where = folder.string();
  return "Mensurix cannot start: the folder it keeps its running instance in, " + where +
         ", cannot be used (" + Reason(folder, error) +
         ").\n\nIt must be a folder of your own that only you can open. Remove " + where +
         ", or set XDG_RUNTIME_DIR to such a folder, and start Mensurix again.";
}

void ReportStartFailure(const std::string& problem, int argc, char** argv) {
  std::fprintf(stderr, "%s\n", problem.c_str());
  std::fflush(stderr);
  QApplication application(argc, argv);
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Mensurix"), QString::fromStdString(problem),
                  QMessageBox::Ok);
  box.exec();
}

}  // namespace mx
