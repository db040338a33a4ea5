/*
 * Checks the global layer and font tables: their stored bytes, lookup, pairing, merging with a
 * file's tables, deletion and size limits. A merge matches records by name, appends unknown ones
 * and leaves a translation from file numbers to program numbers, which ConvertLayer and
 * ConvertFont then apply to the numbers held by objects. Deleting an entry renumbers the objects
 * of a live project in the same way. DLayerManager::man and DFontManager::man are shared by the
 * whole program, so tests start from the default tables, and those needing other contents flush or
 * refill them first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "NStream.h"
#include "dfontmanager.h"
#include "dgraphobjectpic.h"
#include "dlayermanager.h"
#include "dprojectpic.h"
#include "dstream.h"
#include "dundo.h"
#include "kovtest.h"
#include "modeltest.h"
#include "projectwriter.h"

namespace {

using kovtest::Bytes;

// The index is the layer number: the tests rely on 5 being "Цепи" and on 11 and 12 being the two
// trace layers.
const char* const layerNames[14] = {"Изображение корпуса",
                                    "Ножки",
                                    "Номера ножек",
                                    "Имена ножек",
                                    "Идентификаторы",
                                    "Цепи",
                                    "Имена цепей",
                                    "Шины",
                                    "Рисунок",
                                    "Коментарий",
                                    "Контур платы",
                                    "Верхний слой (дорожки)",
                                    "Нижний слой (дорожки)",
                                    "Невидимые объекты"};
const uint32_t layerColors[14] = {0x000000FF, 0x0000FF00, 0x00FF0000, 0x007F7FFF, 0x00FFFF00, 0x00FFFF7F, 0x00FF00FF,
                                  0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFF00FFFF, 0xFFFFFF00, 0xFF00007F, 0xFF007F7F};

// An object on one layer with one font, renumbered by the correcting walk.
class LayeredObject : public DGraphObjectPic {
 public:
  LayeredObject(int layer, int font) : layer(layer), font(font) {}
  int GetObjType() override { return otLine; }
  unsigned GetClass() const override { return ocGraph; }
  DBasePic* Copy() override { return new LayeredObject(layer, font); }
  DRect GetOverRect() const override { return DRect(); }
  // DeleteLayer and DeleteFont reach these two overrides through the project's ForEach, which is
  // how the tests see the renumbering.
  void CorrectLayers() override { DLayerManager::man.ConvertLayer(layer); }
  void CorrectFonts() override { DFontManager::man.ConvertFont(font); }
  DIntProp<short> layer;
  DIntProp<char> font;
};

// A project that also walks a few loose objects of its own.
class TestProject : public DProjectPic {
 public:
  TestProject() : DProjectPic("test", true) {}
  ~TestProject() override {
    for (DBasePic* o : loose) delete o;
  }
  // The loose objects come first, then the project's own contents; a false from either part ends
  // the walk.
  bool ForEach(DBaseIterator<DBasePic>& it) override {
    for (DBasePic* o : loose)
      if (!it(o)) return false;
    return DProjectPic::ForEach(it);
  }
  std::vector<DBasePic*> loose;
};

class LayerTableTest : public modeltest::DefaultTables {
 protected:
  DLayerManager& man = DLayerManager::man;
};

// Zeroing the record first gives known values to the fields not set here, which matters where
// records are compared as stored. The pair is an index into the table the record will be put in,
// not a program layer number.
DLayer Named(const char* name, int pair = -1) {
  DLayer l;
  std::memset(&l, 0, sizeof l);
  l.SetName(name);
  l.state = 2;
  l.pair = pair;
  return l;
}

// Builds a fixed-size text field as the tables store it: the text, then zero bytes up to size.
Bytes Field(const char* text, size_t size) {
  Bytes b = kovtest::Of(text);
  b.resize(size, 0);
  return b;
}

TEST_F(LayerTableTest, DefaultTablesSerialise) {
  NCommon::NMemoryFile file(0, 256);
  DStream stream(file);
  man.WriteLayers(stream);
  DFontManager::man.WriteFonts(stream);
  Bytes want;
  kovtest::PutInt(want, 14);
  kovtest::PutInt(want, 5);
  for (int i = 0; i < 14; ++i) {
    Bytes name = Field(layerNames[i], 32);
    want.insert(want.end(), name.begin(), name.end());
    // The two trace layers differ from the rest in their state, 0x12 instead of 0x02, and in the
    // next byte, 1 for layer 11 and 2 for layer 12.
    bool trace = i == 11 || i == 12;
    want.push_back(trace ? 0x12 : 0x02);
    want.push_back(i == 11 ? 1 : i == 12 ? 2 : 0);
    want.push_back(0);
    want.push_back(0);
    kovtest::PutInt(want, static_cast<int32_t>(layerColors[i]));
    kovtest::PutInt(want, 0);
    kovtest::PutInt(want, -1);
    kovtest::PutInt(want, -1);
    kovtest::PutInt(want, 0);
  }
  kovtest::PutInt(want, 2);
  kovtest::PutInt(want, 5);
  const char* fonts[2][2] = {{"Основной шрифт", "Kovrel.fnt"}, {"Дополнительный шрифт", "Times New Roman"}};
  for (auto& f : fonts) {
    Bytes n = Field(f[0], 32), face = Field(f[1], 32);
    want.insert(want.end(), n.begin(), n.end());
    want.insert(want.end(), face.begin(), face.end());
    // Two 32-byte names and 12 zero bytes make a 76-byte font record.
    want.resize(want.size() + 12, 0);
  }
  // A layer record is 32 name bytes, 4 single bytes and five ints, so 56. With an 8-byte head
  // before each table the total is 8 + 784 + 8 + 152 = 952. Checking this first shows a slip in
  // the expected bytes before they are compared.
  ASSERT_EQ(want.size(), 8u + 14 * 56 + 8 + 2 * 76);
  EXPECT_EQ(kovtest::Hex(kovtest::Content(file)), kovtest::Hex(want));

  // Read back as the project reader does.
  file.Seek(0, 0);
  NCommon::NVector<DLayer> layers;
  NCommon::NVector<DFont> fontTable;
  // Layers must be read before fonts, because both come from one stream in the order they were
  // written.
  DLayerManager::ReadLayers(stream, layers);
  DFontManager::ReadFonts(stream, fontTable);
  ASSERT_EQ(layers.Count(), 14);
  ASSERT_EQ(fontTable.Count(), 2);
  EXPECT_STREQ(layers[11].name, layerNames[11]);
  EXPECT_TRUE(fontTable[0].IsVectorFont());
  EXPECT_FALSE(fontTable[1].IsVectorFont());
}

TEST_F(LayerTableTest, HostileTableCountIsRefused) {
  NCommon::NMemoryFile file(0, 256);
  Bytes b;
  // The head promises 1000 records while the data holds the bytes of a single one. The count has
  // to be refused as a read error.
  kovtest::PutInt(b, 1000);
  kovtest::PutInt(b, 5);
  b.resize(b.size() + 56, 0);
  kovtest::Fill(file, b);
  DStream stream(file);
  NCommon::NVector<DLayer> layers;
  EXPECT_NERROR_AS(NCommon::ReadFileError, DLayerManager::ReadLayers(stream, layers), 160, "NVector");
}

TEST_F(LayerTableTest, LookupAndNames) {
  EXPECT_EQ(man.Count(), 14);
  EXPECT_EQ(man.FindLayer("Цепи"), 5);
  EXPECT_EQ(man.FindLayer("Цеп"), -1);
  EXPECT_EQ(man.FindLayer(nullptr), -1);
  man.GetLayer(3)->name[0] = 0;
  EXPECT_EQ(man.FindLayer(""), -1);  // even with a layer of empty name
  // Valid numbers run from 0 to Count() - 1, so with 14 layers both 14 and -1 raise an error
  // instead of returning null.
  EXPECT_NERROR(man.GetLayer(14), 0, "DLayerManager::GetLayer");
  EXPECT_NERROR(man.GetLayer(-1), 0, "DLayerManager::GetLayer");

  EXPECT_FALSE(man.SetLayerName(5, "Цепи"));  // its own name
  EXPECT_FALSE(man.SetLayerName(5, "Шины"));
  EXPECT_FALSE(man.SetLayerName(5, ""));
  EXPECT_FALSE(man.SetLayerName(5, nullptr));
  EXPECT_TRUE(man.SetLayerName(5, "Провода"));
  EXPECT_EQ(man.FindLayer("Провода"), 5);
  // A long name is accepted but cut to 31 characters, leaving room for the closing NUL in the
  // 32-byte field.
  EXPECT_TRUE(man.SetLayerName(5, "0123456789012345678901234567890123456789"));
  EXPECT_STREQ(man.GetLayer(5)->name, "0123456789012345678901234567890");
}

TEST_F(LayerTableTest, NeedAddAndStates) {
  EXPECT_EQ(man.NeedLayer("Шины"), 7);
  // NeedLayer returns the number of an existing layer or appends a new one. The new name with
  // "(дорожки)" in it gets the trace state 0x12 and side mask 7, whereas "Разметка" below gets the
  // plain 0x02.
  EXPECT_EQ(man.NeedLayer("Внутренний (дорожки)"), 14);
  const DLayer* t = man.GetLayer(14);
  EXPECT_EQ(t->state, 0x12);
  EXPECT_EQ(t->sideMask, 7);
  EXPECT_EQ(t->color, 0);
  EXPECT_EQ(t->pair, -1);
  EXPECT_EQ(man.NeedLayer("Разметка"), 15);
  EXPECT_EQ(man.GetLayer(15)->state, 0x02);
  EXPECT_EQ(man.Count(), 16);
  // A name longer than the field is kept cut and found again by its cut form,
  // not made anew on every call (the next load would merge the twins).
  const char* longName = "0123456789012345678901234567890123456789";
  EXPECT_EQ(man.NeedLayer(longName), 16);
  EXPECT_EQ(man.NeedLayer(longName), 16);
  EXPECT_EQ(man.FindLayer("0123456789012345678901234567890"), 16);
  EXPECT_EQ(man.Count(), 17);
  // Removes the long-named layer straight from the vector, so that the next one added gets number
  // 16 again.
  man.layers.Delete(16);

  DLayer l = Named("Свой", 3);
  // AddLayer takes no pairing over, and it clears the pair in the caller's record too, so a caller
  // that still needs the old value must save it first.
  man.AddLayer(l);
  EXPECT_EQ(l.pair, -1);
  EXPECT_EQ(man.GetLayer(16)->pair, -1);

  EXPECT_EQ(man.NextState(11), 0x10);  // active -> hidden, trace kind kept
  EXPECT_EQ(man.NextState(11), 0x11);
  EXPECT_EQ(man.NextState(11), 0x12);
}

// Pairing is symmetric: each partner stores the other's number. Changing one side therefore also
// has to update the old partners, or a layer would point at one that no longer points back.
// Passing -1 frees both sides.
TEST_F(LayerTableTest, Pairs) {
  man.SetPair(11, 12);
  EXPECT_EQ(man.GetLayer(11)->pair, 12);
  EXPECT_EQ(man.GetLayer(12)->pair, 11);
  man.SetPair(11, 3);  // both old pairings dissolve
  EXPECT_EQ(man.GetLayer(12)->pair, -1);
  EXPECT_EQ(man.GetLayer(11)->pair, 3);
  EXPECT_EQ(man.GetLayer(3)->pair, 11);
  man.SetPair(3, -1);
  EXPECT_EQ(man.GetLayer(3)->pair, -1);
  EXPECT_EQ(man.GetLayer(11)->pair, -1);
  EXPECT_NERROR(man.SetPair(40, 1), 0, "DLayerManager::GetLayer");
  // Both arguments are range-checked, not just the first.
  EXPECT_NERROR(man.SetPair(1, 40), 0, "DLayerManager::GetLayer");
}

TEST_F(LayerTableTest, MergeDefaultsInAnotherOrder) {
  NCommon::NVector<DLayer> file;
  for (int i = 13; i >= 0; --i) file.Add(*man.GetLayer(i));
  // The names are all known, so nothing is appended and only the translation is built. File layer
  // 5 is the program's layer 8, since 13 - 5 = 8.
  man.AddLayerTable(file);
  EXPECT_EQ(man.Count(), 14);
  for (int i = 0; i < 14; ++i) {
    DIntProp<short> n(i);
    man.ConvertLayer(n);
    // ConvertLayer rewrites the number in place, so a second call on the same value would
    // translate it again.
    EXPECT_EQ(n, 13 - i);
  }
}

// A loaded board's traces take the numbers their layers have in the program, once.
TEST_F(LayerTableTest, LoadedBoardTakesTheProgramsNumbersOnce) {
  DProjectPic saved("u", false);
  auto* board = new DPlatePic("Плата", "");
  saved.Insert(board);
  auto* net = new DPlateNetPic("N1");
  board->Insert(net);
  DRoadProp road(250, 11);
  auto* trace = new DTrasePic(DPoint(0, 0), DPoint(1000, 0), road);
  net->Insert(trace);
  // Saved while the default table is in force, so the trace's stored 11 means the upper trace
  // layer.
  kovtest::Bytes bytes = modeltest::SaveOf(saved);

  // The program's table in the reverse order: every number moves.
  NCommon::NVector<DLayer> reversed;
  // The records must be collected before Flush empties the table they come from.
  for (int i = 13; i >= 0; --i) reversed.Add(*man.GetLayer(i));
  man.Flush();
  for (DLayer& l : reversed) man.AddLayer(l);
  DProjectPic project("u", false);
  modeltest::LoadInto(project, bytes);
  ASSERT_EQ(project.boards.Count(), 1);
  ASSERT_EQ(project.boards[0]->nets.Count(), 1);
  ASSERT_EQ(project.boards[0]->nets[0]->roads.Count(), 1);
  auto* loaded = static_cast<DTrasePic*>(project.boards[0]->nets[0]->roads[0]);
  // In the reversed table the trace should end on 13 - 11 = 2. Translating twice would bring it
  // back to 11, which now carries the name of old layer 2, so comparing names catches a double
  // conversion as well as a missing one.
  EXPECT_STREQ(man.GetLayer(loaded->roadProp.layer)->name, layerNames[11]);
}

TEST_F(LayerTableTest, MergeAppendsNewNamesAndTranslatesPairs) {
  NCommon::NVector<DLayer> file;
  file.Add(Named("Верх", 2));     // file 0, paired with file 2
  file.Add(Named("Цепи", 0));     // file 1 = global 5
  file.Add(Named("Низ", 0));      // file 2
  file.Add(Named("Сирота", 99));  // a pair outside the file's table
  // New names take numbers 14, 15 and 16 in file order, while "Цепи" maps to the existing 5. File
  // 0 names file 2 as its partner, which becomes 15, so pairs must be translated through the
  // finished mapping. The pair 99 has no counterpart and turns into -1.
  man.AddLayerTable(file);
  ASSERT_EQ(man.Count(), 17);
  EXPECT_STREQ(man.GetLayer(14)->name, "Верх");
  EXPECT_EQ(man.GetLayer(14)->pair, 15);
  EXPECT_EQ(man.GetLayer(15)->pair, 14);
  EXPECT_EQ(man.GetLayer(16)->pair, -1);
  EXPECT_EQ(man.GetLayer(5)->pair, -1);  // an existing layer keeps its own record
  const int want[4] = {14, 5, 15, 16};
  for (int i = 0; i < 4; ++i) {
    DIntProp<short> n(i);
    man.ConvertLayer(n);
    EXPECT_EQ(n, want[i]);
  }
  // ConvertLayer is strict: a number outside the file's table, here 0 to 3, raises an error, and
  // so does -1. CorrectLayer, used further down, leaves negative numbers alone and translates real
  // ones.
  DIntProp<short> outside(4);  // beyond the file's table
  EXPECT_NERROR(man.ConvertLayer(outside), 0, "DLayerManager::ConvertLayer");
  DIntProp<short> unset(-1);
  EXPECT_NERROR(man.ConvertLayer(unset), 0, "DLayerManager::ConvertLayer");
  // The objects' correcting walk skips what is no layer of the file.
  for (int keep : {-1, -2, -12}) {
    DIntProp<short> n(keep);
    man.CorrectLayer(n);
    EXPECT_EQ(n, keep);
  }
  DIntProp<short> real(2);
  man.CorrectLayer(real);
  EXPECT_EQ(real, 15);
}

TEST_F(LayerTableTest, MergeOfALongRepetitiveTableStaysInBounds) {
  NCommon::NVector<DLayer> file;
  for (int i = 0; i < 40; ++i) {
    DLayer l = Named("Повтор");
    file.Add(l);
  }
  DLayer unterminated;
  // Fills the whole record with one letter so that the name has no NUL. The pair is reset
  // afterwards, because those same bytes would otherwise give it a meaningless number.
  std::memset(&unterminated, 'A', sizeof unterminated);
  unterminated.pair = -1;
  file.Add(unterminated);
  man.AddLayerTable(file);
  // Forty records of one name collapse into layer 14 and the unterminated one becomes 15, so 41
  // file records add just two layers. The translation still needs 41 entries, one per file record.
  ASSERT_EQ(man.Count(), 16);
  EXPECT_EQ(std::strlen(man.GetLayer(15)->name), 31u);
  for (int i = 0; i < 40; ++i) {
    DIntProp<short> n(i);
    man.ConvertLayer(n);
    EXPECT_EQ(n, 14);
  }
  DIntProp<short> last(40);
  man.ConvertLayer(last);
  EXPECT_EQ(last, 15);
}

// With no merge behind it, ConvertLayer keeps a number as it is but still checks it against the
// current table, where 13 is the highest.
TEST_F(LayerTableTest, WithoutTranslationNumbersStay) {
  DIntProp<short> n(7);
  man.ConvertLayer(n);
  EXPECT_EQ(n, 7);
  DIntProp<short> beyond(14);
  EXPECT_NERROR(man.ConvertLayer(beyond), 0, "DLayerManager::ConvertLayer");
}

TEST_F(LayerTableTest, DeleteLayerRenumbersObjectsAndPairs) {
  // One pair lies wholly above the layer deleted first, the other spans it, so both kinds of
  // renumbering are seen.
  man.SetPair(5, 9);
  man.SetPair(2, 11);
  TestProject project;
  auto* on4 = new LayeredObject(4, 0);
  auto* on9 = new LayeredObject(9, 0);
  auto* on2 = new LayeredObject(2, 0);
  project.loose = {on4, on9, on2};
  DUndo* undo = project.GetUndo();
  ASSERT_NE(undo, nullptr);
  // Records one small action so that the journal is not empty; otherwise the later check that
  // deletion clears it would prove nothing.
  undo->BeginAction();
  undo->OpenObject();
  int32_t state = 1;
  undo->Write(&state, 4);
  undo->CloseObject(on4);
  undo->EndAction("x");
  ASSERT_FALSE(undo->IsEmpty());

  // Numbers above 3 drop by one and lower ones stay. The pair 5 and 9 becomes 4 and 8, while layer
  // 2 keeps its number but now has partner 10. Objects follow the same rule: 4 becomes 3, 9
  // becomes 8, 2 stays.
  man.DeleteLayer(3);  // layers 5 and 9 are paired
  EXPECT_EQ(man.Count(), 13);
  EXPECT_STREQ(man.GetLayer(3)->name, layerNames[4]);
  EXPECT_EQ(man.GetLayer(4)->pair, 8);
  EXPECT_EQ(man.GetLayer(8)->pair, 4);
  EXPECT_EQ(man.GetLayer(10)->pair, 2);
  EXPECT_EQ(on4->layer, 3);
  EXPECT_EQ(on9->layer, 8);
  EXPECT_EQ(on2->layer, 2);
  man.DeleteLayer(2);  // paired with the old 11, now 10: its partner is left unpaired
  EXPECT_EQ(man.GetLayer(9)->pair, -1);
  EXPECT_EQ(man.GetLayer(3)->pair, 7);
  EXPECT_EQ(on4->layer, 2);
  EXPECT_EQ(on9->layer, 7);
  EXPECT_EQ(on2->layer, 2);      // on the deleted layer the number stays
  EXPECT_TRUE(undo->IsEmpty());  // the walk cleared the journal
  // Twelve layers are left by now, so 13 is out of range.
  EXPECT_NERROR(man.DeleteLayer(13), 0, "DLayerManager::DeleteLayer");
}

TEST_F(LayerTableTest, FontsMergeConvertAndDelete) {
  DFontManager& fm = DFontManager::man;
  EXPECT_EQ(fm.FindFont("Дополнительный шрифт"), 1);
  NCommon::NVector<DFont> file;
  DFont f;
  std::memset(&f, 0, sizeof f);
  std::strcpy(f.name, "Дополнительный шрифт");
  file.Add(f);
  // Neither text field has a terminator here; the merge must cut both to 31 characters.
  std::memset(&f, 'B', sizeof f);  // name and face without their NULs
  file.Add(f);
  fm.AddFontTable(file);
  ASSERT_EQ(fm.Count(), 3);
  EXPECT_EQ(std::strlen(fm.GetFont(2)->name), 31u);
  EXPECT_EQ(std::strlen(fm.GetFont(2)->face), 31u);
  // Unlike GetLayer, GetFont answers an unknown number with null instead of an error.
  EXPECT_EQ(fm.GetFont(3), nullptr);
  // File font 0 is the program's font 1 by name, and file font 1 was appended as 2. The file had
  // two fonts, so 2 is refused even though the program now has a font of that number.
  DIntProp<char> a(0), b(1), c(2);
  fm.ConvertFont(a);
  fm.ConvertFont(b);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_NERROR(fm.ConvertFont(c), 0, "DFontManager::ConvertFont");

  TestProject project;
  auto* text = new LayeredObject(0, 2);
  project.loose = {text};
  fm.DeleteFont(1);
  EXPECT_EQ(fm.Count(), 2);
  // The text used font 2, which moved down to 1 when font 1 was removed.
  EXPECT_EQ(text->font, 1);
  EXPECT_NERROR(fm.DeleteFont(2), 0, "DFontManager::DeleteFont");
}

}  // namespace

namespace {

using kovtest::Bytes;

// A version-11 file of the given tables and no documents.
Bytes TablesFile(int layerCount, int fontCount) {
  // The generated names "L0", "F0" and so on differ from one another and from the names already in
  // the tables, so a merge would have to append every record.
  kovtest::ProjectFile11 file;
  file.layers.clear();
  for (int i = 0; i < layerCount; ++i) {
    kovtest::LayerRecord l;
    l.name = "L" + std::to_string(i);
    file.layers.push_back(l);
  }
  file.fonts.clear();
  for (int i = 0; i < fontCount; ++i) file.fonts.push_back(kovtest::Font("F" + std::to_string(i), "Arial"));
  return file.Build();
}

class TableLimitTest : public modeltest::DefaultTables {};

// Layer numbers are held in a short and font numbers in a char. A table of 32769 layers would need
// number 32768, and 129 fonts would need 128, each one past the signed range. The case of 20
// layers is small by itself and fails because 32760 are already there.
TEST_F(TableLimitTest, TablesObjectsCannotNameAreRefusedBeforeAnyMerge) {
  struct Case {
    int layers, fonts, globalLayers;
    const char* error;
  } cases[] = {
      {70000, 2, 14, "DLayerManager::AddLayerTable: слишком много слоёв"},
      {32769, 2, 0, "DLayerManager::AddLayerTable: слишком много слоёв"},
      {20, 2, 32760, "DLayerManager::AddLayerTable: слишком много слоёв"},
      {14, 129, 14, "DFontManager::AddFontTable: слишком много шрифтов"},
  };
  for (const Case& c : cases) {
    DLayerManager::man.Flush();
    for (int i = 0; i < c.globalLayers; ++i) {
      DLayer l = Named(("G" + std::to_string(i)).c_str());
      DLayerManager::man.AddLayer(l);
    }
    DFontManager::man.SetDefaults();
    DProjectPic project("u", false);
    try {
      modeltest::LoadInto(project, TablesFile(c.layers, c.fonts));
      ADD_FAILURE() << c.layers << " layers, " << c.fonts << " fonts loaded";
    } catch (const NCommon::ReadFileError& e) {
      EXPECT_STREQ(e.text, c.error);
    }
    // In the font case the file's layers are acceptable, yet the layer count must not move. Both
    // tables therefore have to be checked before either one is merged.
    EXPECT_EQ(DLayerManager::man.Count(), c.globalLayers);
    EXPECT_EQ(DFontManager::man.Count(), 2);
  }
  // At the limits everything is taken.
  DLayerManager::man.Flush();
  DFontManager::man.Flush();
  DProjectPic project("u", false);
  // Starting from empty tables, the file alone fills them exactly to the limits.
  modeltest::LoadInto(project, TablesFile(DLayerManager::maxLayers, DFontManager::maxFonts));
  EXPECT_EQ(DLayerManager::man.Count(), DLayerManager::maxLayers);
  EXPECT_EQ(DFontManager::man.Count(), DFontManager::maxFonts);
}

TEST_F(TableLimitTest, AppendedRecordsKeepTheirStoredBytes) {
  NCommon::NVector<DLayer> layers;
  DLayer l = Named("Новый", 1);
  // These fields carry arbitrary values to show that appending copies them unchanged. Only the
  // pair is translated: file number 1 becomes 15.
  l.remap = 7;
  l.reserved2 = 0x1234;
  layers.Add(l);
  layers.Add(Named("Второй", 0));
  DLayerManager::man.AddLayerTable(layers);
  ASSERT_EQ(DLayerManager::man.Count(), 16);
  EXPECT_EQ(DLayerManager::man.GetLayer(14)->remap, 7);
  EXPECT_EQ(DLayerManager::man.GetLayer(14)->reserved2, 0x1234);
  EXPECT_EQ(DLayerManager::man.GetLayer(14)->pair, 15);
  NCommon::NVector<DFont> fonts;
  DFont f;
  std::memset(&f, 0, sizeof f);
  std::strcpy(f.name, "Шрифт");
  f.remap = 3;
  fonts.Add(f);
  DFontManager::man.AddFontTable(fonts);
  ASSERT_EQ(DFontManager::man.Count(), 3);
  EXPECT_EQ(DFontManager::man.GetFont(2)->remap, 3);
}

// A file that cannot be opened gives an empty result, not an error, so the caller has to check for
// that.
Bytes ReadSeed(const std::string& name) {
  std::ifstream in(std::string(KOV_TEST_DATA) + "/../../fuzz/corpus/project_fuzz/" + name, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Blanks bytes 4 to 7, which may differ between two saves of the same content, so that comparisons
// ignore them. The parameter is a copy, and input shorter than 8 bytes is handled.
Bytes WithoutCounter(Bytes b) {
  for (size_t i = 4; i < 8 && i < b.size(); ++i) b[i] = 0;
  return b;
}

TEST_F(TableLimitTest, EveryFixtureResavesByteForByte) {
  for (const char* name : {"areas11.kvp", "boards11.kvp", "documents11.kvp", "empty11.kvp", "everyclass11.kvp",
                           "library11.kvp", "tables11.kvp"}) {
    Bytes file = ReadSeed(name);
    ASSERT_FALSE(file.empty()) << name;
    // An emptied table takes the file's tables as they are.
    DLayerManager::man.Flush();
    DFontManager::man.Flush();
    {
      DProjectPic project("", false);
      // With both tables empty the file's numbers are kept, so the save can be compared with the
      // file itself.
      modeltest::LoadInto(project, file);
      Bytes saved = WithoutCounter(modeltest::SaveOf(project)), want = WithoutCounter(file);
      // That fixture stores a use count below its users, which a load raises.
      if (std::string(name) == "tables11.kvp") {
        // Covers a 12-byte head and the two tables with their 8-byte heads; 14 layers and 2 fonts
        // would give 12 + 8 + 784 + 8 + 152 = 964. Both sides are cut there, which leaves the use
        // counts out of the comparison.
        size_t tables = 12 + 8 + 56 * DLayerManager::man.Count() + 8 + 76 * DFontManager::man.Count();
        ASSERT_GE(saved.size(), tables);
        saved.resize(tables);
        want.resize(tables);
      }
      EXPECT_EQ(saved, want) << name;
    }
    // Merged behind the defaults, the saved file saves again unchanged.
    modeltest::DefaultTables::SetUp();
    // Kept outside the block so that the bytes outlive the project, which is destroyed before the
    // tables are reset.
    Bytes first;
    {
      DProjectPic project("", false);
      modeltest::LoadInto(project, file);
      first = modeltest::SaveOf(project);
    }
    // The second load has to start from the same default tables as the first. Its result is
    // compared with the first save, not with the fixture, because merging behind the defaults may
    // change the tables and the numbers that refer to them.
    modeltest::DefaultTables::SetUp();
    DProjectPic again("", false);
    modeltest::LoadInto(again, first);
    EXPECT_EQ(WithoutCounter(modeltest::SaveOf(again)), WithoutCounter(first)) << name;
  }
}

}  // namespace
