/*
 * Runs the whole preparation of a board for the export: layer roles, numbering, outline, routing
 * boundary, net names and pad stacks. A test alters the fixture's ready board, calls Prepare with
 * scripted answers and compares the result with the questions, errors and log lines kept in
 * script. The checks run in a fixed order, so the answers must be listed in that order too. The
 * layer manager outlives a single Prepare, so loops over cases rename layers back or away, or
 * rebuild the board, before the next case.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "commandaction.h"
#include "routefixture.h"

namespace {

using routetest::RouteTest;
using Texts = std::vector<std::string>;

// Null means the layer has no role in this table. The pointer leads into the table itself, so it
// has to be read before the next Prepare.
const SpLayer* RoleOf(const NCommon::NVector<SpLayer>& table, int layer) {
  for (int i = 0; i < table.Count(); ++i)
    if (table[i].layer == layer) return &table[i];
  return nullptr;
}

// Compares all texts, log lines included, so moving or adding a check shows up here. The empty
// answer list also makes any question a failure.
TEST_F(RouteTest, AReadyBoardPassesAskingNothing) {
  ASSERT_TRUE(Prepare({}));
  Texts want = {"log Преобразуется \"Конструктив\"",
                "log Проверка нумерации",
                "log Проверка контура платы",
                "log Поиск слоя контура платы",
                "log Поиск контура платы",
                "log Проверка контура трассировки",
                "log Поиск слоя контура трассировки",
                "log Поиск контура границы трассировки",
                "log Проверка цепей",
                "log Проверка контактных площадок"};
  EXPECT_EQ(script.texts, want);
  ASSERT_EQ(prepare.routeLayers.Count(), 2);
  EXPECT_STREQ(prepare.routeLayers[0].designName, "LTop");
  EXPECT_EQ(prepare.routeLayers[0].direction, 0);
  EXPECT_STREQ(prepare.routeLayers[1].designName, "LBot");
  EXPECT_EQ(prepare.routeLayers[1].direction, 1);
  ASSERT_EQ(prepare.padLayers.Count(), 1);
  // A pads layer whose name gives no side or number gets this name instead of one like LTop or
  // LIn2.
  EXPECT_STREQ(prepare.padLayers[0].designName, "signal");
  EXPECT_STREQ(prepare.padLayers[0].name, "Площадки");
  EXPECT_EQ(prepare.padsLayer, pads);
  EXPECT_EQ(prepare.outlineLayer, outline);
  EXPECT_EQ(prepare.boundaryLayer, boundary);
}

// The start of a name gives the design name: a side becomes LTop or LBot, number 2 becomes LIn2,
// no number LIn0. Among the routing rows numbers 2 and 4 give direction 0 and number 3 gives 1. A
// word before the bracket sets the kind there, and in keepout rows the word after "запрет" does. A
// known layer with an unknown role in brackets warns; a name without brackets, or one starting
// with "Слои", is passed over silently.
TEST_F(RouteTest, LayerNamesGiveTheirRoles) {
  const std::string warning =
      "error* Назначение слоя \"Верхний слой (маска)\" не распознано и игнорируется! Понимаю только дорожки, "
      "площадки, запрет, запрет трасса, запрет переходные, запрет размещение.";
  struct Case {
    const char* name;
    char table;  // r routing, p pads, k keepout, - none
    const char* design;
    int kind, direction;
    bool warns;
  } cases[] = {
      {"Слой 2 питания (дорожки)", 'r', "LIn2", 1, 0, false},
      {"Слой 3 (дорожки)", 'r', "LIn3", 0, 1, false},
      {"Слой (дорожки)", 'r', "LIn0", 0, 0, false},
      {"Слой 4 перемычки (дорожки)", 'r', "LIn4", 3, 0, false},
      {"Нижний слой (площадки)", 'p', "LBot", 0, 1, false},
      {"Верхний слой (запрет трасса)", 'k', "LTop", 1, 0, false},
      {"Слой 5 (запрет фиг)", 'k', "LIn5", 4, 0, false},
      {"Верхний слой (маска)", '-', "", 0, 0, true},
      {"Контур корпуса", '-', "", 0, 0, false},
      {"Слои (дорожки)", '-', "", 0, 0, false},
  };
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int layer = DLayerManager::man.NeedLayer(c.name);
    ASSERT_TRUE(Prepare({}));
    const SpLayer* r = RoleOf(prepare.routeLayers, layer);
    const SpLayer* p = RoleOf(prepare.padLayers, layer);
    const SpLayer* o = RoleOf(prepare.keepoutLayers, layer);
    const SpLayer* role = c.table == 'r' ? r : c.table == 'p' ? p : c.table == 'k' ? o : nullptr;
    // Counts the tables that hold the layer: a role must land in exactly one of them, and a name
    // without a role in none.
    EXPECT_EQ((r != nullptr) + (p != nullptr) + (o != nullptr), c.table == '-' ? 0 : 1);
    if (role) {
      EXPECT_STREQ(role->name, c.name);
      EXPECT_STREQ(role->designName, c.design);
      EXPECT_EQ(role->kind, c.kind);
      EXPECT_EQ(role->direction, c.direction);
    }
    EXPECT_EQ(script.Boxes(), c.warns ? Texts{warning} : Texts{});
    // Out of the way of the next case.
    ASSERT_TRUE(DLayerManager::man.SetLayerName(layer, ("Прочее " + std::to_string(++k)).c_str()));
  }
}

// The first row turns both routing layers into pad layers, so pads remain but nothing to route on;
// the second takes the name "Площадки" away. The numbering check is the first one logged, so its
// absence shows that no check was reached.
TEST_F(RouteTest, MissingRolesStopBeforeTheChecks) {
  struct Case {
    const char* from;
    const char* to;
    const char* second;  // renamed too, or null
    const char* secondTo;
    const char* message;
  } cases[] = {
      {"Верхний слой (дорожки)", "Верхний слой (площадки)", "Нижний слой (дорожки)", "Нижний слой (площадки)",
       "error* Не определено ни одного слоя для трассировки!"},
      {"Площадки", "Площадки старые", nullptr, nullptr, "error* Не определено ни одного слоя контактных площадок!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    DLayerManager& m = DLayerManager::man;
    ASSERT_TRUE(m.SetLayerName(m.FindLayer(c.from), c.to));
    if (c.second) {
      ASSERT_TRUE(m.SetLayerName(m.FindLayer(c.second), c.secondTo));
    }
    EXPECT_FALSE(Prepare({}));
    EXPECT_EQ(script.Boxes(), Texts{c.message});
    EXPECT_FALSE(script.Logged("Проверка нумерации"));
    // The old names come back because the next row looks its layers up by them and needs the other
    // roles in place.
    ASSERT_TRUE(m.SetLayerName(m.FindLayer(c.to), c.from));
    if (c.second) {
      ASSERT_TRUE(m.SetLayerName(m.FindLayer(c.secondTo), c.second));
    }
  }
}

TEST_F(RouteTest, OnlyBoardsArePrepared) {
  // PrepareBoard is called directly here, not through Prepare, so the texts kept so far are
  // cleared by hand.
  script.texts.clear();
  EXPECT_FALSE(prepare.PrepareBoard(sheet));
  EXPECT_EQ(script.Boxes(), Texts{"error Этот экспорт/импорт работает только на платах"});
  // A null argument throws instead of showing a box, so the test must fail when the call returns.
  try {
    prepare.PrepareBoard(nullptr);
    ADD_FAILURE() << "no error";
  } catch (const NCommon::NError& e) {
    EXPECT_STREQ(e.text, "smprepare");
  }
}

TEST_F(RouteTest, RepeatedDesignatorsAreRenumberedWithConsent) {
  const std::string question = "ask Требуется ренумерация позиционных обозначений. Выполнить ее автоматически?";
  // Repeats the designator of part 0. A no fails and leaves the repeat in place, so the second
  // Prepare meets the same state and asks again.
  placed[1]->SetIdentInfo("R", 1, 0);
  EXPECT_FALSE(Prepare({false}));
  EXPECT_EQ(script.Boxes(), Texts{question});
  EXPECT_EQ(Ident(0), Ident(1));
  EXPECT_TRUE(Prepare({true}));
  EXPECT_TRUE(script.Logged("Ренумерация"));
  EXPECT_NE(Ident(0), Ident(1));
}

// Designators and pin numbers are both covered. A designator is judged as prefix plus number: "R "
// and 1 give "R 1", refused for its space. An empty pin number is refused as well, and the message
// then quotes an empty name. Each row sets both prefixes and the pin, so nothing bad is carried
// over from the row before.
TEST_F(RouteTest, RawTextsThatSplitRecordsAreRefusedBeforeAnyChange) {
  struct Case {
    const char* prefix;
    const char* pin;
    const char* refused;
  } cases[] = {{"R ", "1", "R 1"}, {"R", "1)", "1)"}, {"R", "a\"b", "a\"b"}, {"R", "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refused);
    placed[0]->SetIdentInfo(c.prefix, 1, 0);
    placed[1]->SetIdentInfo(c.prefix, 1, 0);  // a repeat too: the refusal comes first
    package->pins[0]->number = c.pin;
    // Saved after the row's own edits, so equal bytes afterwards mean that Prepare changed
    // nothing.
    kovtest::Bytes before = SaveOf(*project);
    EXPECT_FALSE(Prepare({}));
    EXPECT_EQ(script.Boxes(), Texts{std::string("error Имя \"") + c.refused +
                                    "\" недопустимо для Specctra: пробелы, скобки и кавычки запрещены!"});
    EXPECT_EQ(SaveOf(*project), before);
  }
}

// What lies on the outline and the boundary layer, the answers, the outcome.
TEST_F(RouteTest, OutlineAndBoundaryAreRepairedWithConsent) {
  const std::string wrongOutline =
      "ask Контур платы должен быть единственным прямоугольником! Удалить все со слоя \"Контур платы\"?";
  const std::string emptyOutline = "ask Контура платы нет! Создать его автоматически?";
  const std::string wrongBoundary =
      "ask Границы трассировки должены быть единственным прямоугольником или регионом! Удалить все со слоя "
      "\"Границы трассировки\"?";
  // The two uses differ: extraOutline is added to the outline the fixture already has, while
  // boundaryShape takes the place of the fixture's boundary, and rect there leaves that one as it
  // is.
  enum Shape { none, rect, region, circle };
  struct Case {
    // With an extra outline there are two rectangles. The first yes clears the layer, the empty
    // layer then raises the second question, and the second yes makes one new rectangle. A no at
    // either point ends Prepare with false.
    Shape extraOutline, boundaryShape;
    std::initializer_list<bool> answers;
    bool passes;
    Texts boxes;
  } cases[] = {
      {rect, rect, {true, true}, true, {wrongOutline, emptyOutline}},
      {rect, rect, {true, false}, false, {wrongOutline, emptyOutline}},
      {rect, rect, {false}, false, {wrongOutline}},
      {none, region, {}, true, {}},
      {none, circle, {false}, false, {wrongBoundary}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boxes.size());
    SetUpAgain();
    DLineProp onOutline(0, 0, outline), onBoundary(0, 0, boundary);
    if (c.extraOutline == rect) board->Insert(new DRectPic(DPoint(0, 0), DPoint(100, 100), onOutline));
    if (c.boundaryShape != rect) {
      for (DGraphObjectPic* g : board->graphics)
        if (!g->CanDelLayer(boundary)) {
          // Deleting changes the list being walked, so the loop is left at once. One deletion is
          // enough, as the fixture has a single shape on the boundary layer.
          DSelectorPic set;
          set.Insert(g);
          set.DeleteAll();
          break;
        }
      if (c.boundaryShape == circle) board->Insert(new DCirclePic(DPoint(0, 0), 1000, onBoundary));
      if (c.boundaryShape == region) {
        NCommon::NVector<DPoint> points(0, 4);
        points.Add(DPoint(0, 0));
        points.Add(DPoint(9000, 0));
        points.Add(DPoint(0, 9000));
        board->Insert(new DRegionPic(points, onBoundary));
      }
    }
    EXPECT_EQ(Prepare(c.answers), c.passes);
    EXPECT_EQ(script.Boxes(), c.boxes);
    // The shape on the outline layer is inspected only where Prepare had to make a new one.
    if (!c.passes || c.extraOutline == none) continue;
    std::vector<DGraphObjectPic*> on;
    for (DGraphObjectPic* g : board->graphics)
      if (!g->CanDelLayer(outline)) on.push_back(g);
    ASSERT_EQ(on.size(), 1u);
    EXPECT_EQ(on[0]->GetObjType(), 2);
    // Made after the old ones went: it spans all that is left, itself too.
    EXPECT_EQ(on[0]->GetOverRect(), board->GetOverRect());
  }
}

TEST_F(RouteTest, AMissingOutlineLayerIsMadeWithConsent) {
  DLayerManager& m = DLayerManager::man;
  // Renaming makes the layer missing without deleting it, so its old shapes stay on the board and
  // count for the new outline's size.
  ASSERT_TRUE(m.SetLayerName(outline, "Бывший контур"));
  int count = m.Count();
  DRect over = board->GetOverRect();
  EXPECT_FALSE(Prepare({false}));
  EXPECT_EQ(script.Boxes(), Texts{"ask Слой \"Контур платы\" не обнаружен! Создать его автоматически?"});
  EXPECT_EQ(m.Count(), count);
  // The new layer is added at the end, at index count, and starts empty; that is why a second
  // question follows and two answers are needed.
  ASSERT_TRUE(Prepare({true, true}));
  EXPECT_EQ(script.Boxes(), (Texts{"ask Слой \"Контур платы\" не обнаружен! Создать его автоматически?",
                                   "ask Контура платы нет! Создать его автоматически?"}));
  ASSERT_EQ(m.Count(), count + 1);
  DLayer* made = m.GetLayer(count);
  EXPECT_STREQ(made->name, "Контур платы");
  EXPECT_EQ(made->state, 2);
  EXPECT_EQ(made->sideMask, 0);
  EXPECT_EQ(made->color, 0x00FF00FF);
  EXPECT_EQ(made->pair, -1);
  EXPECT_EQ(prepare.outlineLayer, count);
  int on = 0;
  for (DGraphObjectPic* g : board->graphics)
    if (!g->CanDelLayer(count)) {
      ++on;
      EXPECT_EQ(g->GetOverRect(), over);
    }
  EXPECT_EQ(on, 1);
}

TEST_F(RouteTest, NetNamesTheDesignCannotTakeAreReplaced) {
  // Board-only nets of every name the counter may give next: none is joined.
  for (int n = 0; n < 12; ++n) Net(("XN" + std::to_string(n)).c_str());
  // From 0 the counter has to step over XN0 to XN11, which are taken, so the two bad names become
  // XN12 and XN13. The number of nets must stay the same, since a rename onto a taken name would
  // join two nets.
  project->netNameCounter = 0;
  Net("A.B");
  Net("Сеть");
  int count = board->nets.Count();
  ASSERT_TRUE(Prepare({true, true}));
  EXPECT_EQ(script.Boxes(), (Texts{"ask Цепь содержит недопустимые символы. Переименовать?",
                                   "ask Цепь содержит недопустимые символы. Переименовать?"}));
  EXPECT_EQ(board->nets.Count(), count);
  EXPECT_TRUE(script.Logged("Имя цепи \"A.B\" заменено на \"XN12\""));
  EXPECT_TRUE(script.Logged("Имя цепи \"Сеть\" заменено на \"XN13\""));
  // A plus sign is allowed in a name, so this net keeps its own.
  EXPECT_NE(board->GetNet("A+B"), nullptr);
  EXPECT_EQ(board->GetNet("A.B"), nullptr);
  // The road of "A.B" stays with its net under the new name.
  EXPECT_EQ(board->GetNet("XN12")->roads.Count(), 1);

  Net("Q?");
  EXPECT_FALSE(Prepare({false}));
  EXPECT_NE(board->GetNet("Q?"), nullptr);
}

TEST_F(RouteTest, OneUndoTakesBackTheRepairsOfACommand) {
  // Four faults are laid in one board: a repeated designator, a bad net name, a second outline and
  // a line in a pad stack. They take six answers: one for the numbering, two for the outline, one
  // for the net and two for the stack.
  placed[1]->SetIdentInfo("R", 1, 0);
  Net("A.B");
  DLineProp onOutline(0, 0, outline);
  board->Insert(new DRectPic(DPoint(0, 0), DPoint(100, 100), onOutline));
  DLineProp onPads(0, 0, pads);
  board->padTable[0].pad->Insert(new DLinePic(DPoint(0, 0), DPoint(100, 0), onPads));
  project->undo->Reset();
  kovtest::Bytes before = SaveOf(*project);
  // The outcome is carried out of the lambda because an ASSERT inside it would leave only the
  // lambda, not the test.
  bool ok = false;
  CommandAction(board, "Экспорт", [&] { ok = Prepare({true, true, true, true, true, true}); });
  ASSERT_TRUE(ok);
  // Without this, a Prepare that repaired nothing would let the undo comparison pass.
  EXPECT_NE(SaveOf(*project), before);
  project->undo->Undo();
  EXPECT_EQ(SaveOf(*project), before);
  EXPECT_TRUE(kovtest::IsSound(*project));
}

}  // namespace
