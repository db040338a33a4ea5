// Writes the seed corpus of project_fuzz (fuzz/corpus/project_fuzz) with the
// test fixture writer. Not part of any build; run it by hand when the stored
// forms change:
//   g++ -std=c++17 -finput-charset=UTF-8 -fexec-charset=CP1251 -Itests/support
//       fuzz/seeds/project_seeds.cpp tests/support/projectwriter.cpp -o /tmp/seeds
//   /tmp/seeds fuzz/corpus/project_fuzz
#include <cstdio>
#include <string>

#include "projectwriter.h"

using namespace kovtest;

// The type numbers of the documents the seeds hold.
enum { otSymbol = 14, otAlias = 15, otPrt = 18, otSheet = 19, otTextDoc = 32, otDataBase = 38 };

static void Save(const std::string& path, const Bytes& b) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fwrite(b.data(), 1, b.size(), f);
  std::fclose(f);
}

int main(int argc, char** argv) {
  if (argc < 2) return 1;
  std::string dir = argv[1];
  Save(dir + "/empty11.kvp", ProjectFile11().Build());
  ProjectFile11 p;
  p.counter = 3;
  p.creator = "Автор";
  p.remark = "Заметка";
  p.lists[listSymbols] = {Owned(otSymbol, 1, Symbol11(GraphTop11("S1", 1, 1), 0))};
  p.lists[listParts] = {Owned(otPrt, 2, Prt11(GraphTop11("P1", 1)))};
  p.lists[listAliases] = {Owned(otAlias, -1, Alias11("A1", Ref(otSymbol, 1), Ref(otPrt, 2), "Номинал=1"))};
  p.lists[listSheets] = {Owned(otSheet, 3, Join({GraphTop11("Лист"), Bytes(16, 0), Bytes{1, 0, 0, 0}}))};
  p.lists[listTextDocs] = {Owned(otTextDoc, 4, TextDoc11("Текст", {1, 2, 3})),
                           Owned(otDataBase, 5, TextDoc11("База", {}))};
  Save(dir + "/documents11.kvp", p.Build());
  ProjectFile11 q;
  q.layers = {{"Рисунок"}, {"Новый слой"}};
  q.fonts = {Font("Другой", "Arial")};
  q.lists[listAliases] = {Owned(otAlias, -1, Alias11("A", Ref(otSymbol, 7), Ref(0, 0)))};
  q.lists[listSymbols] = {Owned(otSymbol, 7, Symbol11(GraphTop11("S7"), 1))};
  Save(dir + "/tables11.kvp", q.Build());
  ProjectFile10 v;
  v.layers = DefaultLayers();
  v.layers.push_back({"Средний (дорожки)"});
  v.remark = "старый";
  v.lists[listSymbols] = {Owned10(12, Symbol10("S1"))};
  v.lists[listParts] = {Owned10(16, Prt10("P1"))};
  v.lists[listAliases] = {Owned10(13, Alias10("A1", "S1", "P1", "Тип=R"))};
  v.lists[listTextDocs] = {Owned10(19, TextDoc10("Док", {9, 8}))};
  Save(dir + "/old10.kvp", v.Build());
  return 0;
}
