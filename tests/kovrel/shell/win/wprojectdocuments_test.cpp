// The document commands of the project window in a frame of the test's own
// process: copy and paste through the private clipboard, delete, cut,
// duplicate, sort and replace; the files read back with the model.
#include "NWHandleFile.h"
#include "ddocumentclip.h"
#include "projecttest.h"

using namespace projecttest;

namespace {

HTREEITEM ItemNamed(HWND tree, HTREEITEM folder, const std::string& name) {
  for (HTREEITEM i = TreeView_GetChild(tree, folder); i; i = TreeView_GetNextSibling(tree, i))
    if (ItemText(tree, i) == name) return i;
  return nullptr;
}

void PutBytes(UINT format, const std::string& bytes) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1);
  std::memcpy(GlobalLock(g), bytes.data(), bytes.size());
  GlobalUnlock(g);
  SetClipboardData(format, g);
  CloseClipboard();
}

std::string ClipBytes(UINT format) {
  std::string bytes;
  if (!OpenClipboard(nullptr)) return bytes;
  if (HANDLE h = GetClipboardData(format)) {
    bytes.assign(static_cast<const char*>(GlobalLock(h)), GlobalSize(h));
    GlobalUnlock(h);
  }
  CloseClipboard();
  return bytes;
}

DSymbolPic* NewSymbol(const char* name, int lines) {
  auto* s = new DSymbolPic(name, "");
  s->pinned = 1;
  DLineProp prop(0, 0, 0);
  for (int i = 0; i < lines; ++i) s->Insert(new DLinePic(DPoint(0, 100 * i), DPoint(100, 100 * i), prop));
  return s;
}

// The browser's stand-in: a library symbol of three lines in a project of its own.
int patternCalls = 0;
int patternType = 0;
bool ChooseLibrarySymbol(WProjectWindow*, int type, WProjectWindow::PatternChoice& choice) {
  ++patternCalls;
  patternType = type;
  auto* library = new DProjectPic("", false);
  DSymbolPic* s = NewSymbol("LIB", 3);
  library->Insert(s);
  choice.chosen = s;
  choice.ownedProject = library;
  return true;
}

class ProjectDocuments : public ProjectCommands {
 protected:
  void Select(HTREEITEM item) { TreeView_SelectItem(tree, item); }

  WProjectWindow* window = nullptr;
  HWND tree = nullptr;
};

}  // namespace

TEST_F(ProjectDocuments, ClipboardDeleteDuplicateSortReplace) {
  std::string line = MissingLine();
  WProgram program(GetModuleHandleA(nullptr), SW_SHOW, line.c_str());
  ASSERT_TRUE(Launch(program));
  window = frame->GetProjectWindow();
  DeleteFileA((dir + "p.kvp").c_str());
  DeleteFileA((dir + "p.bak").c_str());
  kovtest::PumpMessages(200);
  DProjectPic* project = window->projects[0].project;
  tree = window->projects[0].tree->GetHWND();
  HTREEITEM symbols = Folder(tree, 3);
  DSymbolPic* sym = NewSymbol("SYM", 1);
  project->Insert(sym);
  project->Insert(new DTextDocPic("Заметки", ""));

  // Copy a symbol; the data offer a document to paste.
  UINT format = RegisterClipboardFormatA("KOVREL_Clipboard");
  Select(ItemNamed(tree, symbols, "SYM"));
  Run(122, {});
  std::string block = ClipBytes(format);
  ASSERT_GT(block.size(), 8u);
  EXPECT_EQ(block.substr(0, 4), std::string("\x40\0\0\0", 4));
  EXPECT_EQ(window->GetCommandState(124), 1);

  // Pasted where the name is taken: renamed and told.
  std::vector<Seen> seen = Run(124, {{"Внимание!", "", IDOK}});
  ASSERT_EQ(seen.size(), 1u);
  ASSERT_EQ(project->symbols.Count(), 2);
  DSymbolPic* pasted = project->symbols[1];
  EXPECT_EQ(seen[0].text, std::string("Объект с таким именем уже есть, вставляемому объекту будет присвоено имя ") +
                              pasted->GetName());
  EXPECT_EQ(pasted->graphics.Count(), 1);
  EXPECT_EQ(pasted->pinned, 1);
  EXPECT_EQ(Children(tree, symbols), (std::vector<std::string>{"SYM", pasted->GetName()}));
  Command(117, {{saveTitle, dir + "p", 0}});
  {
    Saved saved(dir + "p.kvp");
    ASSERT_EQ(saved.project.symbols.Count(), 2);
    EXPECT_STREQ(saved.project.symbols[0]->GetName(), "SYM");
    EXPECT_STREQ(saved.project.symbols[1]->GetName(), pasted->GetName());
  }
  // Into another project it keeps its name, without a word.
  SendMessageA(frame->GetHWND(), WM_COMMAND, 102, 0);
  ASSERT_EQ(window->projects.Count(), 2);
  DProjectPic* other = window->projects[1].project;
  seen = Run(124, {});
  EXPECT_TRUE(seen.empty());
  ASSERT_EQ(other->symbols.Count(), 1);
  EXPECT_STREQ(other->symbols[0]->GetName(), "SYM");

  // Data without a document: greyed and refused; a block cut short: the load's
  // message, the project unchanged.
  PutClipboard(0x1 | 0x4 | 0x100);
  EXPECT_EQ(window->GetCommandState(124), 0);
  seen = Run(124, {{"Ошибка!", "", IDOK}});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "Данные из буфера обмена не подходят для вставки в проект");
  PutBytes(format, block.substr(0, 40));
  seen = Run(124, {{"Ошибка!", "", IDOK}});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "Не могу прочитать файл \"Буфер обмена\"!");
  EXPECT_EQ(other->symbols.Count(), 1);
  kovtest::SaveScreenshot(frame->GetHWND(), "projectdocuments_pasted");

  // Back in the first project: a document in use is not deleted, and Cut copies it first.
  window->SetCurrentProject(project);
  Select(ItemNamed(tree, symbols, "SYM"));
  sym->useCount = 1;
  seen = Run(126, {{"Ошибка!", "", IDOK}});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "Объект используется, удалять нельзя");
  PutClipboard(0);
  seen = Run(123, {{"Ошибка!", "", IDOK}});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "Объект используется, удалять нельзя");
  EXPECT_EQ(ClipBytes(format).substr(0, 4), std::string("\x40\0\0\0", 4));
  EXPECT_EQ(project->symbols.Count(), 2);
  sym->useCount = 0;
  // No keeps it, Yes destroys it with its item.
  seen = Run(126, {{"Внимание!", "", IDNO}});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "Вы уверены, что хотите удалить объект \"SYM\"?");
  EXPECT_EQ(project->symbols.Count(), 2);
  Run(126, {{"Внимание!", "", IDYES}});
  ASSERT_EQ(project->symbols.Count(), 1);
  EXPECT_EQ(ItemNamed(tree, symbols, "SYM"), nullptr);
  // A folder is no document.
  Select(symbols);
  EXPECT_TRUE(Run(126, {}).empty());

  // Duplicate: the next default name, pinned.
  Select(TreeView_GetChild(tree, symbols));
  Run(158, {});
  ASSERT_EQ(project->symbols.Count(), 2);
  DSymbolPic* twin = project->symbols[1];
  EXPECT_EQ(std::string(twin->GetName()).rfind("Без имени ", 0), 0u);
  EXPECT_STRNE(twin->GetName(), project->symbols[0]->GetName());
  EXPECT_EQ(twin->pinned, 1);
  twin->StoreName("AAA");

  // Sort: the six folders, then the documents sorted.
  Run(184, {});
  EXPECT_EQ(Children(tree, nullptr),
            (std::vector<std::string>{"Схемы", "Платы", "Компоненты", "Символы", "Корпуса", "Разные документы"}));
  symbols = Folder(tree, 3);
  std::vector<std::string> names = Children(tree, symbols);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "AAA");
  EXPECT_EQ(Children(tree, Folder(tree, 5)), (std::vector<std::string>{"Заметки"}));

  // Replace: a symbol takes the browser's pattern; a board or a folder, nothing.
  project->Insert(new DPlatePic("Плата", ""));
  WProjectWindow::choosePattern = ChooseLibrarySymbol;
  Select(ItemNamed(tree, symbols, "AAA"));
  Run(220, {});
  EXPECT_EQ(patternCalls, 1);
  EXPECT_EQ(patternType, 14);
  EXPECT_EQ(twin->graphics.Count(), 3);
  Select(TreeView_GetChild(tree, Folder(tree, 1)));
  Run(220, {});
  Select(symbols);
  Run(220, {});
  EXPECT_EQ(patternCalls, 1);
  WProjectWindow::choosePattern = nullptr;

  for (int i = 0; i < window->projects.Count(); ++i) window->projects[i].project->modified = 0;
  SendMessageA(frame->GetHWND(), WM_CLOSE, 0, 0);
}
