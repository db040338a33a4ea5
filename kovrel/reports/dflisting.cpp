// The element lists: collecting, sorting, the sheet rows and the merge.
#include "dflisting.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "KovObj.h"
#include "NPath.h"
#include "NWFile.h"

using NCommon::NReport;
using NCommon::NString;
using NCommon::NVector;

namespace {

const char* const kFailed = "При формировании перечня возникла ошибка, перечень не создан!";
enum { lineMax = 1000 };

// One field of a group line: [p, end) up to the next ';'; p moves behind it.
void TakeField(const char*& p, const char* end, char* out, int keep) {
  int n = 0;
  // A field longer than keep is cut, but p still runs on to its ';', so the next call starts at
  // the right field. out needs keep + 1 bytes for the closing zero. With keep 2, "ABC;x" gives
  // "AB" and leaves p at 'x'.
  while (p < end && *p != ';') {
    if (n < keep) out[n++] = *p;
    ++p;
  }
  out[n] = 0;
  if (p < end) ++p;
}

// Brings equal prefixes together with their numbers ascending, which the run search in
// DEnumCreator relies on.
bool Before(const ListItem& a, const ListItem& b) {
  int c = std::strcmp(a.prefix.Text(), b.prefix.Text());
  return c != 0 ? c < 0 : a.number < b.number;
}

bool BeforeByText(const ListItem& a, const ListItem& b) {
  int c = std::strcmp(a.prefix.Text(), b.prefix.Text());
  return c != 0 ? c < 0 : std::strcmp(a.text.Text(), b.text.Text()) < 0;
}

bool SamePrefix(const ListItem& a, const ListItem& b) { return std::strcmp(a.prefix.Text(), b.prefix.Text()) == 0; }
bool SameText(const ListItem& a, const ListItem& b) { return std::strcmp(a.text.Text(), b.text.Text()) == 0; }

// Reads a whole file; false when it cannot be opened.
bool ReadWhole(const char* path, NString& text) {
  try {
    NWFileRead file(path);
    text.ReadToEnd(file);
    file.Close();
    return true;
  } catch (const NCommon::NError&) {
    return false;
  }
}

// The common frame: template, rows, save dialog, file, viewer.
template <class Collect>
void Create(ListHost& host, int kind, Collect collect) {
  std::string name = "Перечень" + std::to_string(kind) + ".rtf";
  std::string path = std::string(host.TemplatesFolder()) + name;
  NString text;
  if (!ReadWhole(path.c_str(), text)) {
    std::string message =
        "Не могу найти файл шаблона \"" + name + "\". Проверьте правильность установки путей к каталогу \"Шаблоны\"!";
    host.ShowError(message.c_str());
    return;
  }
  try {
    NReport report(text.Text());
    // The rows are built before the user is asked for a name, so a cancel drops a finished report
    // and writes nothing.
    collect(report);
    NString out;
    if (!host.AskOutput(out)) return;
    ReplaceExtensionString(out, "rtf");
    // Has to follow collect, whose Replace calls still need the marks.
    report.ClearMarks();
    {
      // A replacing write: a failure leaves an existing file as it was.
      NWFile file(out.Text(), NFileMode::genericWrite, 0, nullptr, NFileMode::createAlways, NFileMode::attributeNormal,
                  0);
      report.Save(file);
      file.Close();
    }
    host.OpenResult(out.Text());
  } catch (...) {
    host.ShowError(kFailed);
  }
}

}  // namespace

void ReadListGroups(const char* bytes, int n, NVector<ListGroup>& groups) {
  const char* p = bytes;
  const char* stop = bytes + (n > 0 ? n : 0);
  while (p < stop) {
    const char* eol = static_cast<const char*>(std::memchr(p, '\n', stop - p));
    const char* next = eol ? eol + 1 : stop;
    const char* end = eol ? eol : stop;
    // The '\r' of a CRLF line goes first; a line holding nothing else then counts as blank and
    // adds no group.
    if (end > p && end[-1] == '\r') --end;
    if (end - p > lineMax) end = p + lineMax;
    if (end > p) {
      char prefix[3], heading[32], word[32];
      TakeField(p, end, prefix, 2);
      TakeField(p, end, heading, 31);
      TakeField(p, end, word, 31);
      ListGroup g;
      g.prefix = prefix;
      g.heading = heading;
      g.itemWord = word;
      groups.Add(g);
    }
    p = next;
  }
}

bool DIListAccum::operator()(DPrtImpPic* part) {
  DSymImpPic* section = part ? part->GetLowerSection() : nullptr;
  if (!section) return true;
  ListItem item;
  int sub = 0;
  section->GetIdentInfo(item.prefix, item.number, sub);
  // scratch is shared by the calls, so the previous part's text is emptied before the section
  // fills it.
  scratch = "";
  if (!section->GetListItem(scratch) || scratch.IsEmpty()) return true;
  item.text = scratch.Text();
  items.Add(item);
  return true;
}

// ---------------------------------------------------------------- kind 0

DEnumCreator::DEnumCreator(NReport& target, const NVector<ListGroup>& known)
    : start(0), end(0), inGroup(0), group(-1), report(&target), items(0, 20), groups(0, 20), sheet(0), rows(0) {
  groups.Add(known);
}

// The first sheet takes block 1 rows, the later ones block 3 rows; each row
// gets its own keys.
void DEnumCreator::NextRow() {
  int room = sheet == 0 ? firstSheetRows : sheetRows;
  report->AddBlock(sheet == 0 ? 1 : 3);
  // rows counts the rows used on the current sheet. The 24th row of sheet 0 sets rows back to 0
  // and sheet to 1, so the next call adds block 3.
  if (++rows == room) {
    rows = 0;
    ++sheet;
  }
}

// Needs sorted items: a look at the next one then tells whether the prefix has several. A prefix
// with one item gets no heading, but group is still set, since Emit takes the item word from it.
void DEnumCreator::BeginGroup(int i) {
  inGroup = i + 1 < items.Count() && SamePrefix(items[i + 1], items[i]);
  group = -1;
  for (int g = 0; g < groups.Count(); ++g)
    if (std::strcmp(groups[g].prefix.Text(), items[i].prefix.Text()) == 0) {
      group = g;
      break;
    }
  if (!inGroup) return;
  // A heading never ends a sheet: it goes to the top of the next one.
  int room = sheet == 0 ? firstSheetRows : sheetRows;
  // With 23 of 24 rows used, this call leaves the last row empty and the next one puts the heading
  // on row 1 of the new sheet.
  if (rows == room - 1) NextRow();
  NextRow();
  if (group >= 0) report->Replace("_name_", groups[group].heading.Text());
}

// Writes the run from start to end as one row. For the prefix R the designation is "R1" for one
// item, "R1,R2" for two and "R1...R3" for three.
void DEnumCreator::Emit() {
  const ListItem& a = items[start];
  const ListItem& b = items[end];
  char id[64];
  if (start == end)
    std::snprintf(id, sizeof id, "%s%d", a.prefix.Text(), static_cast<int>(a.number));
  else
    std::snprintf(id, sizeof id, end == start + 1 ? "%s%d,%s%d" : "%s%d...%s%d", a.prefix.Text(),
                  static_cast<int>(a.number), b.prefix.Text(), static_cast<int>(b.number));
  NextRow();
  // A group going on over the sheet break repeats its heading on the new sheet.
  if (inGroup && sheet > 0 && rows == 1) {
    // The row just added opened the sheet, so it becomes the heading and a second row takes the
    // item. After a heading placed by BeginGroup the item is already on row 2, and nothing is
    // repeated.
    if (group >= 0) report->Replace("_name_", groups[group].heading.Text());
    NextRow();
  }
  report->Replace("_id_", id);
  if (inGroup || group < 0 || groups[group].itemWord.IsEmpty()) {
    report->Replace("_name_", a.text.Text());
  } else {
    std::string name = std::string(groups[group].itemWord.Text()) + " " + a.text.Text();
    report->Replace("_name_", name.c_str());
  }
  report->ReplaceInt("_num_", end - start + 1);
}

// sheet and rows carry over from board to board while items restart, so a run does not join parts
// of two boards. R1 and R2 of one text, then R3 and R5 of another, give the rows "R1,R2", "R3" and
// "R5".
bool DEnumCreator::operator()(DPlatePic* board) {
  items.Flush();
  DIListAccum accum(items);
  board->parts.ForEach(accum);
  if (items.Count() == 0) return true;
  std::stable_sort(items.begin(), items.end(), Before);
  start = end = 0;
  BeginGroup(0);
  for (int i = 1; i < items.Count(); ++i) {
    const ListItem& last = items[end];
    if (!SamePrefix(items[i], last)) {
      // Emit comes before BeginGroup, which overwrites the inGroup and group the old run still
      // needs. The NextRow between them leaves a blank row between prefixes.
      Emit();
      NextRow();
      BeginGroup(i);
      start = end = i;
    } else if (!SameText(items[i], last) || items[i].number != last.number + 1) {
      Emit();
      start = end = i;
    } else {
      end = i;
    }
  }
  Emit();
  return true;
}

// ---------------------------------------------------------------- kind 1

FullListIterator::FullListIterator(NReport& target) : items(0, 50), start(0), end(0), report(&target) {}

// A project sends its children back through this operator, so the parts of nested plates end up in
// one list; other object types are passed over.
bool FullListIterator::operator()(DBasePic* object) {
  if (!object) return true;
  int type = object->GetObjType();
  if (type == otProject) {
    NCommon::NCheckCast<DProjectPic>(object, 320, "dflisting")->ForEach(*this);
  } else if (type == otPlate) {
    DIListAccum accum(items);
    static_cast<DPlatePic*>(object)->parts.ForEach(accum);
  }
  return true;
}

void FullListIterator::Emit() {
  report->AddBlock(1);
  report->Replace("_name_", items[start].text.Text());
  report->ReplaceInt("_num_", end - start + 1);
}

// Call it once after the walk: equal texts from different boards are counted together, so all
// items must be in. With one prefix, the texts "A", "B", "A" give a row "A" with 2 and a row "B"
// with 1.
void FullListIterator::Finish() {
  if (items.Count() == 0) return;
  std::stable_sort(items.begin(), items.end(), BeforeByText);
  start = end = 0;
  for (int i = 1; i < items.Count(); ++i) {
    if (!SamePrefix(items[i], items[end])) {
      Emit();
      report->AddBlock(1);
      start = end = i;
    } else if (!SameText(items[i], items[end])) {
      Emit();
      start = end = i;
    } else {
      end = i;
    }
  }
  Emit();
}

// ---------------------------------------------------------------- creators

void CreateElementList(ListHost& host, DProjectPic& project, int kind) {
  Create(host, kind, [&](NReport& report) {
    NVector<ListGroup> groups(0, 20);
    NString bytes;
    // An unreadable group file is reported, but the list is still made, without heading texts or
    // item words.
    if (ReadWhole(host.GroupFile(), bytes))
      ReadListGroups(bytes.Text(), bytes.Length(), groups);
    else
      host.ShowError("Не могу прочитать файл descrgrp.inr");
    DEnumCreator creator(report, groups);
    project.boards.ForEach(creator);
  });
}

void CreateFullElementList(ListHost& host, DOwnerPic& openProjects, int kind) {
  Create(host, kind, [&](NReport& report) {
    FullListIterator walk(report);
    openProjects.ForEach(walk);
    walk.Finish();
  });
}
