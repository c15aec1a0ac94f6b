#include "refs/EmergencyNotice.h"

#include <algorithm>

namespace mx::refs {
namespace {

// The cells of one line, split at runs of tabs.
std::vector<std::u16string_view> Cells(std::u16string_view line) {
  std::vector<std::u16string_view> cells;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find(u'\t', start);
    cells.push_back(line.substr(start, tab == std::u16string_view::npos ? std::u16string_view::npos : tab - start));
    if (tab == std::u16string_view::npos) return cells;
    start = line.find_first_not_of(u'\t', tab);
    if (start == std::u16string_view::npos) start = line.size();
  }
}

}  // namespace

NoticeColumns LayOutNotice(std::u16string_view notice, const std::function<int(std::u16string_view)>& width, int gap) {
  // The lines with what ends each ("\r\n", or nothing for the last), which stays as it was.
  std::vector<std::pair<std::u16string_view, std::u16string_view>> lines;
  for (std::size_t start = 0; start <= notice.size();) {
    const std::size_t end = notice.find_first_of(u"\r\n", start);
    if (end == std::u16string_view::npos) {
      lines.emplace_back(notice.substr(start), std::u16string_view());
      break;
    }
    const std::size_t next = notice.substr(end, 2) == u"\r\n" ? end + 2 : end + 1;
    lines.emplace_back(notice.substr(start, end - start), notice.substr(end, next - end));
    start = next;
  }

  NoticeColumns columns;
  std::vector<int> widest;  // of each column that a further cell follows
  for (const auto& [line, ending] : lines) {
    const std::vector<std::u16string_view> cells = Cells(line);
    for (std::size_t k = 0; k < cells.size(); ++k) {
      if (k > 0) columns.text += u'\t';
      columns.text += cells[k];
      if (k + 1 == cells.size()) break;
      if (widest.size() <= k) widest.resize(k + 1, 0);
      widest[k] = std::max(widest[k], width(cells[k]));
    }
    columns.text += ending;
  }
  int start = 0;
  for (const int cellWidth : widest) {
    start += cellWidth + gap;
    columns.stops.push_back(start);
  }
  return columns;
}

}  // namespace mx::refs
