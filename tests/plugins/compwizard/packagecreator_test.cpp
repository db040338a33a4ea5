/*
 * Attaches a PackageCreator to a part in a fresh project and checks the objects it inserts. Attach
 * sets the target, layers and text properties that the Add calls then use, so it has to come
 * before them. AddPin also takes each pad's number and type from the shared pinRows, which is why
 * the tests reset those rows first. Results are compared as text lines, with layer numbers looked
 * up by name.
 */
#include "packagecreator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KovObj.h"
#include "modeltest.h"
#include "objectlist.h"
#include "pinrows.h"

namespace {

class Creator : public modeltest::DefaultTables {
 protected:
  void SetUp() override {
    DefaultTables::SetUp();
    project.reset(new DProjectPic("p", true));
    part = new DPrtPic("P", "");
    project->Insert(part);
    creator = PackageCreator();
  }
  static std::string Layer(const char* name) { return std::to_string(DLayerManager::man.FindLayer(name)); }
  // The part's objects but its designator, a line each.
  std::string Objects() {
    std::string text;
    // Objects inside the part are the indented lines of the listing, so the two leading spaces
    // select them and stay in the expected texts.
    for (const std::string& line : kovtest::ObjectList(*project))
      if (line.compare(0, 2, "  ") == 0 && line.find(" ident ") == std::string::npos) text += line + "\n";
    return text;
  }

  std::unique_ptr<DProjectPic> project;
  DPrtPic* part = nullptr;
  PackageCreator creator;
};

TEST_F(Creator, FreshAndAttached) {
  EXPECT_EQ(creator.target, nullptr);
  EXPECT_EQ(creator.padProp.flags, 7);
  EXPECT_EQ(creator.padProp.layer, 0);
  EXPECT_EQ(creator.lineProp.layer, 0);
  EXPECT_EQ(creator.numberProp.height, 0);
  DLayerManager::man.SetDefaults();
  // With the four layers gone, Attach has to create each of them, which gives count + 4; the
  // second Attach finds them by name and adds none.
  for (const char* name : {"Изображение корпуса", "Ножки", "Номера ножек", "Невидимые объекты"})
    DLayerManager::man.DeleteLayer(DLayerManager::man.FindLayer(name));
  int count = DLayerManager::man.Count();
  creator.Attach(part);
  EXPECT_EQ(DLayerManager::man.Count(), count + 4);
  EXPECT_EQ(creator.target, part);
  using kovtest::objectlist::L;
  using kovtest::objectlist::T;
  EXPECT_EQ(L(creator.lineProp), "w0 s0 l" + Layer("Изображение корпуса"));
  EXPECT_EQ(creator.padProp.layer, DLayerManager::man.FindLayer("Ножки"));
  EXPECT_EQ(creator.padProp.flags, 7);
  EXPECT_EQ(T(creator.textProp), "[0,0 h3000 a0 l" + Layer("Изображение корпуса") + " f0 al1/1 m0 st0/0/0]");
  EXPECT_EQ(T(creator.numberProp), "[0,0 h1000 a0 l" + Layer("Номера ножек") + " f0 al1/1 m0 st0/0/0]");
  EXPECT_EQ(T(creator.nameProp), "[0,0 h1000 a0 l" + Layer("Невидимые объекты") + " f0 al1/1 m0 st0/0/0]");
  // A second part finds them there.
  creator.Attach(part);
  EXPECT_EQ(DLayerManager::man.Count(), count + 4);
}

TEST_F(Creator, RefusesNoPartAndNoTarget) {
  EXPECT_THROW(creator.Attach(nullptr), NCommon::NError);
  EXPECT_THROW(creator.AddLine(0, 0, 1, 1), NCommon::NError);
  // One row makes index 0 valid, so the throw below comes from the missing target and not from the
  // row number.
  ResetPinRows(1);
  EXPECT_THROW(creator.AddPin(0, 0, 0, 0), NCommon::NError);
}

TEST_F(Creator, PinTextsByDirection) {
  creator.Attach(part);
  ResetPinRows(6);
  const char* numbers[] = {"1", "2", "3", "4", "5", "6"};
  for (int i = 0; i < 6; ++i) pinRows[i].number = numbers[i];
  // Rows 0, 2 and 5 keep type 0 from the reset, so only rows 1, 3 and 4 differ.
  pinRows[1].type = 3;
  pinRows[3].type = 5;
  pinRows[4].type = -1;
  struct {
    // For directions 0 to 2 the number stands 625 above the pad, for 3 it stands 625 below. The
    // name stands 2500 away on the side of the direction: pad 10000,-2540 with direction 2 has its
    // number at 10000,-1915 and its name at 7500,-2540.
    int x, y, direction;
  } pads[] = {{0, 0, 0}, {0, -5000, 1}, {10000, -2540, 2}, {0, 5000, 3}, {200, 300, 7}, {1, 1, -1}};
  for (int i = 0; i < 6; ++i) creator.AddPin(pads[i].x, pads[i].y, i, pads[i].direction);
  const std::string pl = Layer("Ножки"), nl = Layer("Номера ножек"), hl = Layer("Невидимые объекты");
  auto pin = [&](const char* at, int pad, const char* number, const char* numberAt, int numberAlign, const char* nameAt,
                 int nameAlign) {
    return "  17 prtpin " + std::string(at) + " l" + pl + " pad" + std::to_string(pad) + " f7 \"" + number + "\" [" +
           numberAt + " h1000 a0 l" + nl + " f0 al" + std::to_string(numberAlign) + "/1 m0 st0/0/0] [" + nameAt +
           " h1000 a0 l" + hl + " f0 al" + std::to_string(nameAlign) + "/1 m0 st0/0/0]\n";
  };
  EXPECT_EQ(Objects(),
            pin("0,0", 0, "1", "0,625", 0, "2500,0", 0) + pin("0,-5000", 3, "2", "0,-4375", 0, "0,-2500", 1) +
                pin("10000,-2540", 0, "3", "10000,-1915", 2, "7500,-2540", 2) +
                pin("0,5000", 5, "4", "0,4375", 0, "0,2500", 1) +
                // -1 is no type: the pad before's is kept; other directions keep the places.
                pin("200,300", 5, "5", "0,4375", 0, "0,2500", 1) + pin("1,1", 0, "6", "0,4375", 0, "0,2500", 1));
  // Six rows make 0 to 5 the valid indexes, so both neighbours of that range throw.
  EXPECT_THROW(creator.AddPin(0, 0, 6, 0), NCommon::NError);
  EXPECT_THROW(creator.AddPin(0, 0, -1, 0), NCommon::NError);
}

TEST_F(Creator, OutlineObjects) {
  creator.Attach(part);
  creator.AddLine(0, 0, 2000, 0);
  creator.AddRect(2000, -1500, 8000, 1500);
  creator.AddCircle(5000, 0, 3000);
  const std::string l = Layer("Изображение корпуса");
  // The objects come out in the order they were added, all with the line properties set by Attach.
  EXPECT_EQ(Objects(), "  1 line 0,0 2000,0 w0 s0 l" + l + "\n  2 rect 2000,-1500 8000,1500 w0 s0 l" + l +
                           "\n  3 circle 5000,0 r3000 w0 s0 l" + l + "\n");
}

}  // namespace
