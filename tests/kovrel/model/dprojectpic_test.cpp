// The project and its file: the version-11 layout, loading versions 10 and 11
// (tables merged, counter, creator), damaged files, sheet numbers and names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "KovObj.h"
#include "kovtest.h"
#include "modeltest.h"
#include "projectwriter.h"

using kovtest::Bytes;
using kovtest::Hex;

namespace {

// Every test starts from, and leaves, the program's default tables.
class DProjectPicTest : public modeltest::DefaultTables {};

using modeltest::LoadInto;
using modeltest::SaveOf;

// Reads four bytes, lowest first, whatever the byte order of the machine. The value is put
// together unsigned so that a high byte of 0x80 or more can be shifted into the top bits; ff ff ff
// ff gives -1. The caller must make sure that at + 4 does not pass the end.
int32_t IntAt(const Bytes& b, size_t at) {
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b[at + i]) << (8 * i);
  return static_cast<int32_t>(u);
}

// A file holding one document of every kind the model reads so far.
kovtest::ProjectFile11 Populated() {
  using namespace kovtest;
  ProjectFile11 file;
  file.counter = 7;
  file.creator = "Автор";
  file.remark = "Заметка";
  // The number after the type is what Ref names elsewhere in the file: the alias below points at
  // symbol 1 and part 2. The alias itself carries -1, as nothing refers to it.
  file.lists[listSymbols] = {Owned(otSymbol, 1, Symbol11(GraphTop11("S1", 1, 1), 0))};
  file.lists[listParts] = {Owned(otPrt, 2, Prt11(GraphTop11("P1", 1)))};
  file.lists[listAliases] = {Owned(otAlias, -1, Alias11("A1", Ref(otSymbol, 1), Ref(otPrt, 2), "Номинал=1"))};
  // An empty sheet: its four lists (graphics, placed symbols, nets, areas) and number.
  file.lists[listSheets] = {Owned(otSheet, 3, Join({GraphTop11("Лист"), Bytes(16, 0), Bytes{1, 0, 0, 0}}))};
  // Two object types share this list, so the reader has to go by each record's type and not by the
  // list it stands in.
  file.lists[listTextDocs] = {Owned(otTextDoc, 4, TextDoc11("Текст", {1, 2, 3})),
                              Owned(otDataBase, 5, TextDoc11("База", {}))};
  return file;
}

}  // namespace

TEST_F(DProjectPicTest, EmptyProjectSavesTheFileLayoutAndReloadsWithTheCounterOneHigher) {
  DProjectPic empty("", false);
  Bytes saved = SaveOf(empty);
  // 992 = 8 for version and counter, 4 for the empty creator, 8 + 14*56 for layers, 8 + 2*76 for
  // fonts, 4 for the empty remark and 6 list counts of 4.
  ASSERT_EQ(saved.size(), 992u);
  EXPECT_EQ(Hex(saved), Hex(kovtest::ProjectFile11().Build()));
  // Saving leaves the project unmodified.
  EXPECT_EQ(empty.modified, 0);
  DProjectPic reloaded("", false);
  LoadInto(reloaded, saved);
  // Loading, not saving, raises the counter: the stored 0 becomes 1 in memory, and the next save
  // writes that 1.
  EXPECT_EQ(reloaded.counter, 1);
  Bytes resaved = SaveOf(reloaded);
  ASSERT_EQ(resaved.size(), 992u);
  EXPECT_EQ(IntAt(resaved, 4), 1);
  // The counter starts at offset 4, lowest byte first. Clearing one byte is enough to undo a
  // counter of 1, and the rest must then match byte for byte.
  resaved[4] = 0;
  EXPECT_EQ(Hex(resaved), Hex(saved));

  kovtest::ProjectFile11 file;
  file.counter = 5;
  DProjectPic project("A", false);
  LoadInto(project, file.Build());
  EXPECT_EQ(project.counter, 6);
  // The file's creator is empty, so the name given to the constructor stays. A stored creator
  // would replace it, as the next test shows.
  EXPECT_STREQ(project.creator.Text(), "A");
  // The file's 14 layers and 2 fonts already exist under the same names, so the merge adds none.
  EXPECT_EQ(DLayerManager::man.Count(), 14);
  EXPECT_EQ(DFontManager::man.Count(), 2);

  Bytes again = SaveOf(project);
  ASSERT_EQ(again.size(), 994u);  // the creator "A" and its NUL now stored
  EXPECT_EQ(IntAt(again, 4), 6);

  // A stored creator that is empty as text counts as empty, so the re-saved
  // file loads the same.
  file.creator = std::string("\0xy", 3);
  DProjectPic other("A", false);
  LoadInto(other, file.Build());
  EXPECT_STREQ(other.creator.Text(), "A");
}

TEST_F(DProjectPicTest, SavedProjectSavesAgainIdenticallyApartFromTheCounter) {
  DProjectPic project("Иванов", false);
  LoadInto(project, Populated().Build());
  // The stored 7 goes up by one on loading, and the creator in the file wins over the one passed
  // to the constructor.
  EXPECT_EQ(project.counter, 8);
  EXPECT_STREQ(project.creator.Text(), "Автор");
  EXPECT_STREQ(project.remark.Text(), "Заметка");
  Bytes first = SaveOf(project);

  DProjectPic reloaded("Петров", false);
  LoadInto(reloaded, first);
  Bytes second = SaveOf(reloaded);
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(IntAt(second, 4), IntAt(first, 4) + 1);
  // The counters, 8 and 9, differ in their lowest byte only, so copying that byte makes the two
  // files comparable as a whole.
  first[4] = second[4];
  EXPECT_EQ(Hex(first), Hex(second));
  // The file as written by hand and as saved agree apart from the counter.
  Bytes hand = Populated().Build();
  hand[4] = second[4];
  EXPECT_EQ(Hex(hand), Hex(second));
}

TEST_F(DProjectPicTest, LoadedDocumentsKeepTheirStoredUsesAndReferences) {
  DProjectPic project("", false);
  LoadInto(project, Populated().Build());
  ASSERT_EQ(project.symbols.Count(), 1);
  ASSERT_EQ(project.aliases.Count(), 1);
  ASSERT_EQ(project.textDocs.Count(), 2);
  DAliasPic* alias = project.aliases[0];
  // The numbers in the alias record have become pointers to the loaded documents themselves, not
  // to copies.
  EXPECT_EQ(alias->symbol, project.symbols[0]);
  EXPECT_EQ(alias->prt, project.parts[0]);
  EXPECT_EQ(alias->owner, &project);
  EXPECT_EQ(project.symbols[0]->useCount, 1);  // as stored, not counted again
  // The database document sits in the text document list but keeps its own type.
  EXPECT_EQ(project.textDocs[1]->GetObjType(), otDataBase);
  EXPECT_EQ(project.textDocs[0]->content.Length(), 3);
  EXPECT_EQ(project.FindObject("Лист"), project.sheets[0]);
  EXPECT_TRUE(project.IsObjectPresent(alias));
}

TEST_F(DProjectPicTest, UnsupportedVersionsAreRefused) {
  DProjectPic project("", false);
  NCommon::NMemoryFile f(0, 64);
  DStream s(f);
  // Version 10 can be read but not written.
  EXPECT_NERROR(project.Save(10, s), 0, "Не могу сохранить файл с указанной версией. Эта версия не поддерживается!");
  // 9 and 12 are the direct neighbours of the two readable versions, 10 and 11.
  for (int version : {9, 12, 0, -1}) {
    kovtest::ProjectFile11 file;
    file.version = version;
    EXPECT_NERROR(LoadInto(project, file.Build()), 0, "Не могу прочитать файл. Эта версия не поддерживается!");
  }
}

TEST_F(DProjectPicTest, Version10TraceLayersGetSidesAndTheOneDefaultFont) {
  // The first project of a run starts from empty tables.
  DLayerManager::man.Flush();
  DFontManager::man.Flush();
  kovtest::ProjectFile10 file;
  file.layers = {{"Рисунок"},
                 {"Верхний слой (дорожки)"},
                 {"Нижний слой (дорожки)"},
                 {"внутренний ВЕРХНИЙ (дорожки)"},
                 {"Средний (дорожки)"},
                 {"Рисунок"}};  // a name repeated
  file.remark = "старый";
  file.lists[kovtest::listTextDocs] = {kovtest::Owned10(19, kovtest::TextDoc10("Док", {9, 8}))};
  DProjectPic project("", false);
  LoadInto(project, file.Build());

  // A name with "(дорожки)" makes a trace layer, kind 1. Its side comes from the rest of the name:
  // верхний gives 1, нижний gives 2, anything else 3. The match ignores case and position, so
  // "внутренний ВЕРХНИЙ" is also 1. Other layers get kind 0 and side 0.
  struct {
    int kind, side;
  } want[] = {{0, 0}, {1, 1}, {1, 2}, {1, 1}, {1, 3}};
  // Six names make five layers, because the second "Рисунок" is merged into the first.
  ASSERT_EQ(DLayerManager::man.Count(), 5);
  for (int i = 0; i < 5; ++i) {
    DLayer* l = DLayerManager::man.GetLayer(i);
    EXPECT_EQ(l->GetKind(), want[i].kind) << i;
    // Only the low five bits of the mask are compared here.
    EXPECT_EQ(l->sideMask & 0x1f, want[i].side) << i;
  }
  ASSERT_EQ(DFontManager::man.Count(), 1);
  EXPECT_STREQ(DFontManager::man.GetFont(0)->name, "Основной шрифт");
  EXPECT_STREQ(DFontManager::man.GetFont(0)->face, "Kovrel.fnt");
  EXPECT_STREQ(project.remark.Text(), "старый");
  // A version 10 load leaves the counter at 0, unlike version 11, where the stored value goes up
  // by one.
  EXPECT_EQ(project.counter, 0);
  ASSERT_EQ(project.textDocs.Count(), 1);
  EXPECT_STREQ(project.textDocs[0]->GetName(), "Док");
  EXPECT_EQ(project.textDocs[0]->content.Length(), 2);
}

TEST_F(DProjectPicTest, Version10AliasFindsItsDocumentsByNameAndCountsThemOnce) {
  using namespace kovtest;
  ProjectFile10 file;
  file.layers = DefaultLayers();
  file.lists[listSymbols] = {Owned10(12, Symbol10("S1"))};
  file.lists[listParts] = {Owned10(16, Prt10("P1"))};
  // Version 10 aliases store names instead of numbers. A1 finds both documents; A2 asks for a
  // symbol called "P1", which is a part, and for a part that does not exist.
  file.lists[listAliases] = {Owned10(13, Alias10("A1", "S1", "P1", "Тип=R")),
                             Owned10(13, Alias10("A2", "P1", "нет", ""))};
  DProjectPic project("", false);
  LoadInto(project, file.Build());
  ASSERT_EQ(project.aliases.Count(), 2);
  DAliasPic* a1 = project.aliases[0];
  EXPECT_EQ(a1->symbol, project.symbols[0]);
  EXPECT_EQ(a1->prt, project.parts[0]);
  EXPECT_STREQ(a1->param.Text(), "Тип=R");
  // A name of the wrong class or of nothing leaves the reference empty.
  EXPECT_EQ(project.aliases[1]->symbol, nullptr);
  EXPECT_EQ(project.aliases[1]->prt, nullptr);
  // Each count is 1, from A1 alone: the failed lookup of "P1" as a symbol must not add a use to
  // the part.
  EXPECT_EQ(project.symbols[0]->useCount, 1);
  EXPECT_EQ(project.parts[0]->useCount, 1);
}

TEST_F(DProjectPicTest, DamagedFilesFailAndLeaveNothingBehind) {
  using namespace kovtest;
  std::vector<std::pair<std::string, Bytes>> cases;
  // The cuts start at 4 bytes, where the version is complete and nothing else is. They go byte by
  // byte up to 1100 and in steps of 7 after that.
  Bytes good = Populated().Build();
  // Every cut of a good file.
  for (size_t n = 4; n < good.size(); n += (n < 1100 ? 1 : 7))
    cases.push_back({"cut " + std::to_string(n), Bytes(good.begin(), good.begin() + n)});
  // Returns a copy of the good file with one integer overwritten, lowest byte first, so that every
  // case carries a single fault.
  auto patched = [&](size_t at, int32_t v) {
    Bytes b = good;
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    return b;
  };
  size_t layerCountAt = 8 + String11(Populated().creator).size();  // after version, counter, creator
  cases.push_back({"creator length", patched(8, 0x7fffffff)});
  cases.push_back({"layer count", patched(layerCountAt, 0x7fffffff)});
  cases.push_back({"negative layer count", patched(layerCountAt, -1)});
  // The layer table is an 8-byte head and 14 records of 56 bytes, the font table the same with 2
  // records of 76. Each offset builds on the one before, so a change in record size or in the
  // default tables shifts all the later ones.
  size_t fontCountAt = layerCountAt + 8 + 14 * 56;
  cases.push_back({"font count", patched(fontCountAt, 0x40000000)});
  size_t remarkAt = fontCountAt + 8 + 2 * 76;
  cases.push_back({"remark length", patched(remarkAt, 1 << 30)});
  size_t symbolsAt = remarkAt + String11(Populated().remark).size();
  cases.push_back({"symbol count", patched(symbolsAt, 0x10000000)});
  {
    ProjectFile11 f = Populated();
    f.lists[listSymbols].push_back(Owned(otTextDoc, -1, TextDoc11("X", {})));
    cases.push_back({"text document among symbols", f.Build()});
  }
  {
    ProjectFile11 f = Populated();
    // No record in the file has number 40, so the reference is still open when the file ends, and
    // that must fail the load.
    f.lists[listAliases].push_back(Owned(otAlias, -1, Alias11("A9", Ref(otSymbol, 40), Ref(0, 0))));
    cases.push_back({"reference never filled", f.Build()});
  }
  {
    ProjectFile11 f = Populated();
    // The content length reads 0x7fffffff, and no content follows it.
    f.lists[listTextDocs].push_back(Owned(otTextDoc, 6, Join({Container11("T"), Bytes{0xff, 0xff, 0xff, 0x7f}})));
    cases.push_back({"content length", f.Build()});
  }
  {
    ProjectFile10 f;
    f.layers = {{"Рисунок"}};
    Bytes b = f.Build();
    // In version 10 the layer count stands at offset 8; these four bytes make it 0x0fffffff in a
    // file with one layer.
    b[8] = 0xff;
    b[9] = 0xff;
    b[10] = 0xff;
    b[11] = 0x0f;
    cases.push_back({"version 10 layer count", b});
    ProjectFile10 r;
    r.remark = "abc";
    Bytes c = r.Build();
    // Makes the remark's length 64 or more, far longer than the three letters stored.
    c[16] = 0x40;
    cases.push_back({"version 10 remark length", c});
    ProjectFile10 t;
    t.lists[listTextDocs] = {Owned10(31, {})};
    cases.push_back({"version 10 type without class", t.Build()});
    t.lists[listTextDocs] = {Owned10(77, {})};
    cases.push_back({"version 10 type outside the table", t.Build()});
  }

  DLayerManager::man.Flush();  // the merge would add every layer here
  for (const auto& c : cases) {
    // The project gets a creator and remark of its own, so a load that assigns either before it
    // fails would show in the checks below.
    DProjectPic project("Сидоров", false);
    project.remark = "своя";
    bool thrown = false;
    try {
      LoadInto(project, c.second);
    } catch (const NCommon::NError&) {
      thrown = true;
    }
    EXPECT_TRUE(thrown) << c.first;
    // Adding up all six lists catches a document left in any of them, including those read before
    // the damage was reached.
    int documents = project.symbols.Count() + project.parts.Count() + project.aliases.Count() + project.sheets.Count() +
                    project.boards.Count() + project.textDocs.Count();
    EXPECT_EQ(documents, 0) << c.first;
    EXPECT_STREQ(project.creator.Text(), "Сидоров") << c.first;
    EXPECT_STREQ(project.remark.Text(), "своя") << c.first;
    EXPECT_EQ(project.counter, 0) << c.first;
    // Layers were emptied before the loop and fonts were not, so 0 and 2 are the starting sizes. A
    // load that fails after the merge must take its additions out again, or every later case would
    // fail here too.
    EXPECT_EQ(DLayerManager::man.Count(), 0) << c.first;
    EXPECT_EQ(DFontManager::man.Count(), 2) << c.first;
  }
}

namespace {

// The body of a document as its own class writes it; the document is freed.
Bytes BodyOf(DContainerPic* document, const char* name, int32_t useCount, uint8_t pinned) {
  // Takes over the document: it is disposed of below and must not be used by the caller
  // afterwards.
  document->StoreName(name);
  document->useCount = useCount;
  document->pinned = pinned;
  NCommon::NMemoryFile f(0, 256);
  {
    // The inner block ends the stream before the file's content is read.
    DStream s(f);
    s.WriteObject(document);
  }
  DBasePic::Dispose(document);
  Bytes all = kovtest::Content(f);
  // WriteObject puts 5 bytes in front of the body. They are dropped here because Owned writes its
  // own head around the body.
  return Bytes(all.begin() + 5, all.end());
}

// A symbol holding lines on the given layer numbers, as the model writes it.
Bytes SymbolWithLines(std::initializer_list<int> layers) {
  auto* symbol = new DSymbolPic;
  // The numbers go into the record as given. They mean positions in the table of the file being
  // built, not in the program's table.
  for (int layer : layers) {
    DLineProp prop(10, 0, layer);
    symbol->Insert(new DLinePic(DPoint(0, 0), DPoint(100, 0), prop));
  }
  return BodyOf(symbol, "S", 0, 1);
}

}  // namespace

TEST_F(DProjectPicTest, LoadRenumbersLayersThroughTheMergedTable) {
  kovtest::ProjectFile11 file;
  file.layers = {{"Новый слой"}, {"Рисунок"}};
  // In this file layer 0 is the new one and layer 1 is "Рисунок". The lines use them in the order
  // 1, 0, so a loader that kept the numbers, or mixed up the two tables, would be noticed.
  file.lists[kovtest::listSymbols] = {kovtest::Owned(otSymbol, 1, SymbolWithLines({1, 0}))};
  DProjectPic project("", false);
  LoadInto(project, file.Build());
  ASSERT_EQ(DLayerManager::man.Count(), 15);
  EXPECT_STREQ(DLayerManager::man.GetLayer(14)->name, "Новый слой");
  ASSERT_EQ(project.symbols.Count(), 1);
  ASSERT_EQ(project.symbols[0]->graphics.Count(), 2);
  auto* first = dynamic_cast<DLinePic*>(project.symbols[0]->graphics[0]);
  auto* second = dynamic_cast<DLinePic*>(project.symbols[0]->graphics[1]);
  ASSERT_TRUE(first && second);
  // "Рисунок" is entry 8 of the default table, so file layer 1 becomes 8. The new layer is
  // appended after entries 0..13, so file layer 0 becomes 14.
  EXPECT_EQ(first->lineProp.layer.value, 8);
  EXPECT_EQ(second->lineProp.layer.value, 14);

  // A layer number the file's table does not have fails the load after the
  // merge: the table loses what the merge added and the project stays empty.
  kovtest::ProjectFile11 bad = file;
  bad.layers = {{"Еще слой"}};
  // The first line is on layer 0, which converts; the second is on 3, while the file has a single
  // layer. The failure thus comes in the middle of the conversion.
  bad.lists[kovtest::listSymbols] = {kovtest::Owned(otSymbol, 1, SymbolWithLines({0, 3}))};
  DProjectPic other("", false);
  EXPECT_NERROR(LoadInto(other, bad.Build()), 0, "DLayerManager::ConvertLayer");
  // 15 still includes the layer added by the first, successful load; only the addition of the
  // failed one is gone.
  EXPECT_EQ(DLayerManager::man.Count(), 15);
  EXPECT_EQ(other.symbols.Count(), 0);
}

TEST_F(DProjectPicTest, SheetsAreNumberedAfterTheHighestNumber) {
  DProjectPic project("", false);
  DSheetPic* sheets[4];
  for (int i = 0; i < 3; ++i) {
    sheets[i] = new DSheetPic;
    project.Insert(sheets[i]);
    EXPECT_EQ(sheets[i]->sheetNumber, i + 1);
  }
  EXPECT_EQ(project.modified, 1);
  // Remove only detaches the sheet, so the test disposes of it itself.
  project.Remove(sheets[1]);
  DBasePic::Dispose(sheets[1]);
  sheets[3] = new DSheetPic;
  project.Insert(sheets[3]);
  // The next number is the highest in use plus one, 3 + 1 = 4. The gap left by sheet 2 is not
  // filled.
  EXPECT_EQ(sheets[3]->sheetNumber, 4);
  EXPECT_EQ(project.sheets.Count(), 3);
  EXPECT_NERROR(project.Insert(nullptr), 0, "DProjectPic::Insert: нулевой указатель");
  DLinePic line;
  // The line lives on the stack, so Insert has to refuse it without taking it over.
  EXPECT_NERROR(project.Insert(&line), 0, "DProjectPic::Insert: объект не того типа");
}

// A loaded file may hold any sheet number: the next one wraps like every counter.
TEST_F(DProjectPicTest, SheetAfterTheLargestNumberWraps) {
  DProjectPic project("", false);
  DSheetPic* first = new DSheetPic;
  project.Insert(first);
  // Set after Insert, because Insert assigns a number of its own. The next sheet then gets
  // INT32_MAX + 1, which must wrap to INT32_MIN.
  first->sheetNumber = INT32_MAX;
  DSheetPic* next = new DSheetPic;
  project.Insert(next);
  EXPECT_EQ(next->sheetNumber, INT32_MIN);
}

TEST_F(DProjectPicTest, NetNamesCountUpAndSkipUsedNames) {
  DProjectPic project("", false);
  NCommon::NConstString<8> name;
  project.CreateDefaultNetName(name);
  EXPECT_STREQ(name.Text(), "XN0");
  project.CreateDefaultNetName(name);
  EXPECT_STREQ(name.Text(), "XN1");

  auto* sheet = new DSheetPic;
  project.Insert(sheet);
  sheet->Insert(new DSheetNetPic("XN2"));
  sheet->Insert(new DSheetNetPic("XN3"));
  NCommon::NConstString<8> used("XN2");
  EXPECT_TRUE(project.IsNetNameUsed(used));
  // The counter stands at 2 after the two calls above; XN2 and XN3 are taken by nets on the sheet,
  // so the search stops at XN4.
  project.GetUnusedNetName(name);
  EXPECT_STREQ(name.Text(), "XN4");

  project.netNameCounter = 100000;
  project.CreateDefaultNetName(name);
  // The buffer holds seven characters and the NUL, so "XN100000" loses its last digit.
  EXPECT_STREQ(name.Text(), "XN10000");
  sheet->Insert(new DSheetNetPic("XN10000"));
  // 100000 to 100009 all cut to XN10000; 100010 gives XN10001.
  project.netNameCounter = 100000;
  // The search has to compare the name as cut, not the full number; otherwise it would accept
  // 100000 and hand out the used XN10000 again. The counter ends one past the number that worked,
  // 100010.
  project.GetUnusedNetName(name);
  EXPECT_STREQ(name.Text(), "XN10001");
  EXPECT_EQ(project.netNameCounter, 100011);
}

TEST_F(DProjectPicTest, DefaultNamesAndDocumentsBroughtInFromALibrary) {
  DProjectPic project("", false);
  EXPECT_STREQ(project.GetDefObjectName(), "Без имени 0");
  project.Insert(new DTextDocPic("Без имени 1", ""));
  // The first call used up 0 although nothing was inserted under that name. The counter goes on to
  // 1, finds it taken and gives 2.
  EXPECT_STREQ(project.GetDefObjectName(), "Без имени 2");

  DProjectPic library("", false);
  auto* doc = new DTextDocPic("Док", "П=1");
  library.Insert(doc);
  auto* named = new DAliasPic("Альт", nullptr, nullptr, "");
  library.Insert(named);
  // An alias now holds the name of the library's text document, which sets up the clash between
  // kinds.
  project.Insert(new DAliasPic("Док", nullptr, nullptr, ""));

  // A name taken by another kind: the copy gets a default name.
  DContainerPic* got = project.CheckPresent(doc);
  ASSERT_NE(got, doc);
  EXPECT_STREQ(got->GetName(), "Без имени 3");
  EXPECT_EQ(got->owner, &project);
  EXPECT_STREQ(got->param.Text(), "П=1");
  // A free name: a copy of that name; then the same document again.
  DContainerPic* alias = project.CheckPresent(named);
  EXPECT_STREQ(alias->GetName(), "Альт");
  // A document of the same name and kind is already here, so it is returned and no second copy is
  // made.
  EXPECT_EQ(project.CheckPresent(named), alias);
  // The aliases are "Док" and "Альт", the text documents "Без имени 1" and "Без имени 3".
  EXPECT_EQ(project.aliases.Count(), 2);
  EXPECT_EQ(project.textDocs.Count(), 2);
  EXPECT_NERROR(project.CheckPresent(nullptr), 0, "DProjectPic::CheckPresent: нулевой указатель");
  EXPECT_NERROR(project.FindObject(nullptr), 0, "DProjectPic::FindObject: нулевой указатель");
}

TEST_F(DProjectPicTest, SortOrdersEveryListByName) {
  DProjectPic project("", false);
  for (const char* n : {"b", "C", "a"}) project.Insert(new DTextDocPic(n, ""));
  for (const char* n : {"z", "y"}) project.Insert(new DAliasPic(n, nullptr, nullptr, ""));
  project.Sort();
  // The order goes by character code, so the capital C comes before the small a.
  EXPECT_STREQ(project.textDocs[0]->GetName(), "C");
  EXPECT_STREQ(project.textDocs[1]->GetName(), "a");
  EXPECT_STREQ(project.textDocs[2]->GetName(), "b");
  EXPECT_STREQ(project.aliases[0]->GetName(), "y");
}

TEST_F(DProjectPicTest, RenumberingOrdersByPrefixSheetAndLeftHighPosition) {
  NCommon::NVector<DRenumInfo> entries;
  struct {
    const char* prefix;
    int sheet, x, y;
  } rows[] = {{"R", 2, 0, 0}, {"R", 1, 50, 0}, {"R", 1, 10, 0}, {"R", 1, 10, 90}, {"C", 5, 0, 0}};
  for (auto& r : rows) {
    DRenumInfo e;
    std::strcpy(e.prefix, r.prefix);
    e.sheet = r.sheet;
    e.position = DPoint(r.x, r.y);
    entries.Add(e);
  }
  // Sorts the entries in place, then numbers them from 1 within each prefix. Sheets go up, x goes
  // up, and at equal x the higher y comes first: on sheet 1 (10, 90) is R1, (10, 0) is R2 and (50,
  // 0) is R3, and sheet 2 follows with R4.
  DRenumInfo::Number(entries);
  const char* want[] = {"C1 5 0 0", "R1 1 10 90", "R2 1 10 0", "R3 1 50 0", "R4 2 0 0"};
  for (int i = 0; i < 5; ++i) {
    std::string got = std::string(entries[i].prefix) + std::to_string(entries[i].number) + " " +
                      std::to_string(entries[i].sheet) + " " + std::to_string(entries[i].position.x) + " " +
                      std::to_string(entries[i].position.y);
    EXPECT_EQ(got, want[i]);
  }
}

TEST_F(DProjectPicTest, CopyIsAnEmptyProjectOfTheSameCreator) {
  DProjectPic project("Автор", false);
  project.Insert(new DTextDocPic("Т", ""));
  DBasePic* copy = project.Copy();
  auto* p = dynamic_cast<DProjectPic*>(copy);
  ASSERT_NE(p, nullptr);
  EXPECT_STREQ(p->creator.Text(), "Автор");
  EXPECT_EQ(p->textDocs.Count(), 0);
  // The copy has an undo journal of its own, although no document was taken over.
  EXPECT_NE(p->undo, nullptr);
  // The caller owns what Copy returns.
  delete p;
}
