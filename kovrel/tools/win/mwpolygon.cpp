/*
 * Lets the user choose a board net for a new polygon and supplies the creator of its windows. The
 * list box holds names only, so CmOk looks the chosen name up on the board again, and ChooseNet
 * reads the result from the closed dialog.
 */
#include "mwpolygon.h"

#include "KovObj.h"
#include "wpolygonwincreator.h"

bool DIFillNetList::operator()(DBasePic* object) {
  if (auto* net = dynamic_cast<DPlateNetPic*>(object))
    list.Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(net->name.Text()));
  return true;
}

WDSelectNet::WDSelectNet(DPlatePic* board)
    : NDialog(resourceId), board(board), net(nullptr), selected(-1), list(listId, this, &selected) {}

void WDSelectNet::InitDialog() {
  NDialog::InitDialog();
  DIFillNetList fill(list);
  if (board) board->nets.ForEachBase(fill);
}

void WDSelectNet::CmOk() {
  // OK without a selection still closes the dialog and leaves null, which ChooseNet returns just
  // as it does for a cancel.
  net = nullptr;
  LRESULT item = list.Send(LB_GETCURSEL);
  if (item != LB_ERR && board) {
    NCommon::NString name;
    list.GetItemText(name, static_cast<int>(item));
    net = board->GetNet(name.Text());
  }
  NDialog::CmOk();
}

WinPolygonMode::WinPolygonMode(DViewer* viewer, DOwnerPic* document, NWindow* window, double* clearance)
    : DPolygonMode(viewer, document), window(window), clearance(clearance) {}

DPlateNetPic* WinPolygonMode::ChooseNet() {
  auto* board = dynamic_cast<DPlatePic*>(document);
  // The mode belongs to board windows.
  if (!board) throw NCommon::NError(23, "mwpolygon");
  WDSelectNet dialog(board);
  // 1 is IDOK.
  if (dialog.Execute(window, currentProgram) != 1) return nullptr;
  return dialog.net;
}

DPolygonWindowCreator* WinPolygonMode::CreateWindowCreator() { return new WinPolygonWindowCreator(window, clearance); }
