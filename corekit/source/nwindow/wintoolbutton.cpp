// Tool buttons: layout, hit test, press and release, drawing and tooltips.
#include "NToolButton.h"

#include "NMarkerWindow.h"

using NCommon::NError;

namespace {
// The shared mask of disabled buttons; goes at exit.
NBitMap& DisabledMask() {
  static NBitMap mask;
  // Made at first use with one plane and one bit per pixel, because the mask steps in Draw rely on
  // the conversion between colour and monochrome bitmaps.
  if (!mask.GetHandle()) mask.CreateBitmap(NToolButton::size, NToolButton::size, 1, 1, nullptr);
  return mask;
}

// Commands go to the application's main window (never to the thread queue).
void PostCommand(int id) {
  if (!applicationProgram) return;
  // Posted, not sent: the handler runs later from the message loop, after PressButton has finished
  // with the button and drawn it.
  PostMessageA(applicationProgram->GetMainWnd()->GetHWND(), WM_COMMAND, static_cast<WPARAM>(id), 0);
}

RECT ButtonRect(int x, int y, int w) {
  RECT r;
  MakeRect(r, x, y, x + w, y + NToolButton::size);
  return r;
}
}  // namespace

// ---------------------------------------------------------------- NToolButton

void NToolButton::Draw(NContext& dc) {
  HDC target = dc.GetHDC();
  if (IsSeparator()) {
    RECT r = ButtonRect(x, y, separatorWidth);
    NBrush face(GetSysColor(COLOR_BTNFACE));
    FillRect(target, &r, face.GetBrush());
    return;
  }
  NMemoryContext work(&dc, size, size);
  HDC w = work.GetHDC();
  {
    NCompatibleContext source(&dc);
    source.SelectBitmap(bitmap);
    BitBlt(w, 0, 0, size, size, source.GetHDC(), 0, 0, SRCCOPY);
  }
  if (IsDisabled()) {
    // A silhouette: the picture's non-background pixels in the shadow colour.
    NBitMap& mask = DisabledMask();
    NCompatibleContext maskContext(&dc);
    maskContext.SelectBitmap(mask);
    HDC m = maskContext.GetHDC();
    // The pixel at (2, 2) decides what counts as background, so a picture has to leave that point
    // empty for its silhouette to come out.
    COLORREF bg = GetPixel(w, 2, 2);
    COLORREF former = SetBkColor(w, bg);
    // A colour to monochrome copy gives 1 for pixels of the source's background colour and 0 for
    // others. NOTSRCCOPY inverts this, so the picture's pixels end as 1.
    BitBlt(m, 0, 0, size, size, w, 0, 0, NOTSRCCOPY);
    SetBkColor(w, GetSysColor(COLOR_BTNSHADOW));
    // On the way back 1 takes the background colour of w and 0 its text colour, black by default.
    // With a shadow of 0x808080, picture pixels become 0x808080 and background pixels 0. The
    // two-pixel border keeps its old contents.
    BitBlt(w, 2, 2, size - 4, size - 4, m, 2, 2, SRCCOPY);
    SetBkColor(w, 0);
    // With black as the background colour the mask now marks the pixels that the previous copy
    // left black, which are the ones to refill.
    BitBlt(m, 0, 0, size, size, w, 0, 0, SRCCOPY);
    SetBkColor(w, bg);
    // SRCPAINT ORs the two. With bg 0xC0C0C0 a background pixel gives 0 | 0xC0C0C0 = 0xC0C0C0, and
    // a picture pixel stays 0x808080 | 0 = 0x808080.
    BitBlt(w, 2, 2, size - 4, size - 4, m, 2, 2, SRCPAINT);
    SetBkColor(w, former);
  }
  BitBlt(target, x, y, size, size, w, 0, 0, SRCCOPY);
  if (IsDown()) {
    // The pressed look: the inner picture is copied again one pixel right and down, then a grey
    // line is drawn along the left and top edges.
    BitBlt(target, x + 3, y + 3, size - 4, size - 4, w, 2, 2, SRCCOPY);
    NPen edge(PS_SOLID, 1, 0x808080);
    dc.SelectPen(edge);
    MoveToEx(target, x + 1, y + 22, nullptr);
    LineTo(target, x + 1, y + 1);
    LineTo(target, x + 23, y + 1);
  }
}

// ---------------------------------------------------------------- NToolButtonWindow

NToolButtonWindow::NToolButtonWindow(HWND h) : NProcedWindow(h), buttons(10, 20), held(-1) {
  SetToolTip(new NMarkerWindow(this, currentProgram));
}

NToolButtonWindow::~NToolButtonWindow() {
  for (int i = 0; i < buttons.Count(); ++i) delete buttons[i];
  buttons.Flush();
}

void NToolButtonWindow::AddButton(NToolButton* b, bool relayout) {
  // Checked before the tooltip and the list are touched, so a refused button still belongs to the
  // caller. Separators may come without a bitmap.
  if (!b || (!b->bitmap.GetHandle() && !b->IsSeparator()))
    throw NError(0, "NToolButtonWindow.AddButton: Не задана кнопка");
  // The tool is keyed by pressId, which DeleteButton and Layout pass again later, so pressId must
  // not change while the button is in the window.
  if ((b->style & NToolButton::styleTip) && toolTip && toolTip->IsAttached())
    toolTip->AddTool(this, ButtonRect(b->x, b->y, b->Width()), b->pressId + NToolButton::tipOffset, b->pressId,
                     currentProgram);
  buttons.Add(b);
  if (relayout) {
    Invalidate(true);
    Layout();
  }
}

void NToolButtonWindow::DeleteButton(int index, bool relayout) {
  if (index < 0 || index >= buttons.Count()) throw NError(0, "NToolButtonWindow.DeleteButton: неверный индекс");
  NToolButton* b = buttons[index];
  if (toolTip && toolTip->IsAttached()) toolTip->DeleteTool(this, b->pressId);
  buttons.Delete(index);
  delete b;
  // held is an index, so it has to follow the shift. With held at 3, deleting button 1 makes it 2,
  // and deleting button 3 itself clears it.
  if (held == index)
    held = -1;
  else if (held > index)
    --held;
  if (relayout) {
    Invalidate(true);
    Layout();
  }
}

void NToolButtonWindow::DeleteAll() {
  while (buttons.Count() > 0) DeleteButton(buttons.Count() - 1, false);
  held = -1;
}

void NToolButtonWindow::SetButtons(const NToolButtonInfo* rows, int count) {
  DeleteAll();
  int x = 0;
  for (int i = 0; rows && i < count; ++i) {
    NToolButton* b = new NToolButton;
    try {
      // One number carries both parts: the low four bits are the starting state and the next
      // twenty the style. A value of 0x123 gives state 3 and style 0x120.
      b->state = rows[i].style & 0xF;
      b->style = rows[i].style & 0xFFFFF0;
      b->x = x;
      b->y = 0;
      b->pressId = b->releaseId = rows[i].id;
      // The row's id serves three times: as press command, release command and bitmap resource
      // number.
      if (!b->IsSeparator()) b->bitmap.LoadBitmap(rows[i].id, currentProgram);
      x += b->Width();
      // No relayout per button, since one Layout after the loop covers the row. Once added, the
      // button belongs to the window; a throw before that leaves it to the catch below.
      AddButton(b, false);
    } catch (...) {
      delete b;
      throw;
    }
  }
  Layout();
  Invalidate(true);
}

void NToolButtonWindow::Layout() {
  int x = 0;
  for (int i = 0; i < buttons.Count(); ++i) {
    NToolButton* b = buttons[i];
    if ((b->style & NToolButton::styleTip) && toolTip && toolTip->IsAttached())
      toolTip->SetToolRect(this, ButtonRect(x, 0, b->Width()), b->pressId);
    x += b->Width();
  }
  SetWindowPos(GetHWND(), nullptr, 0, 0, x, NToolButton::size, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Changes the state first, then posts the command and writes the bound variable according to the
// style bits, and draws last so that the picture shows the new state. It does not check the former
// state, so callers do that where it matters.
void NToolButtonWindow::PressButton(NToolButton* b, NContext& dc, bool down) {
  if (down) {
    b->state |= NToolButton::stateDown;
    if (b->style & NToolButton::stylePress) PostCommand(b->pressId);
    if ((b->style & NToolButton::styleBind) && b->bound) *b->bound = b->pressId;
  } else {
    b->state &= ~NToolButton::stateDown;
    if (b->style & NToolButton::styleRelease) PostCommand(b->releaseId);
    if ((b->style & NToolButton::styleBind) && b->bound) *b->bound = b->releaseId;
  }
  b->Draw(dc);
}

// Works on x alone and skips separators, so a click on one gives -1 like a click on empty space.
int NToolButtonWindow::HitTest(int x) {
  for (int i = 0; i < buttons.Count(); ++i) {
    NToolButton* b = buttons[i];
    if (!b->IsSeparator() && b->x <= x && x < b->x + NToolButton::size) return i;
  }
  return -1;
}

bool NToolButtonWindow::WmLButtonDown(WPARAM, LPARAM lParam) {
  // Cleared first, because the early returns and the check and radio branches must not leave an
  // older press to be released by the next button-up.
  held = -1;
  int i = HitTest(static_cast<short>(LOWORD(lParam)));
  if (i < 0) return true;
  NToolButton* b = buttons[i];
  if (b->IsDisabled()) return true;
  NClientContext dc(this);
  if (b->style & NToolButton::styleCheck) {
    PressButton(b, dc, !b->IsDown());
  } else if (b->style & NToolButton::styleRadio) {
    // Finds the start of the group by walking left until a button with styleGroup or a non-radio
    // neighbour. With radios 0 to 4, where 0 and 3 have styleGroup, a click on 2 gives first = 0
    // and the loop below stops at 3.
    int first = i;
    while (!(buttons[first]->style & NToolButton::styleGroup) && first > 0 &&
           (buttons[first - 1]->style & NToolButton::styleRadio))
      --first;
    for (int j = first; j < buttons.Count(); ++j) {
      NToolButton* o = buttons[j];
      if (j > first && ((o->style & NToolButton::styleGroup) || !(o->style & NToolButton::styleRadio))) break;
      // The others are released before the clicked one is pressed. If they share a bound variable,
      // the pressId written last is the value that stays.
      if (j != i && o->IsDown()) PressButton(o, dc, false);
    }
    if (!b->IsDown()) PressButton(b, dc, true);
  } else {
    PressButton(b, dc, true);
    // A plain button remembers its index so that button-up or leaving it can release it. Check and
    // radio buttons stay down and are not held.
    held = i;
  }
  return true;
}

bool NToolButtonWindow::WmLButtonUp(WPARAM, LPARAM) {
  if (held >= 0 && held < buttons.Count()) {
    NClientContext dc(this);
    PressButton(buttons[held], dc, false);
  }
  held = -1;
  return true;
}

bool NToolButtonWindow::WmMouseMove(WPARAM, LPARAM lParam) {
  if (held < 0 || held >= buttons.Count()) return true;
  NToolButton* b = buttons[held];
  int x = static_cast<short>(LOWORD(lParam));
  if (x < b->x || x > b->x + NToolButton::size) {
    // Cleared so that the later button-up does not release the same button twice. Coming back with
    // the mouse does not press it again.
    held = -1;
    NClientContext dc(this);
    PressButton(b, dc, false);
  }
  return true;
}

bool NToolButtonWindow::WmPaint(WPARAM, LPARAM) {
  NPaintContext dc(this);
  for (int i = 0; i < buttons.Count(); ++i) buttons[i]->Draw(dc);
  return true;
}

// ---------------------------------------------------------------- NButtonControlWindow

NButtonControlWindow::NButtonControlWindow(HWND h) : NToolButtonWindow(h) { RegisterButtonWindow(this); }

// Takes the window off the list, so RefreshButtonWindows does not reach a destroyed object.
NButtonControlWindow::~NButtonControlWindow() { UnregisterButtonWindow(this); }

bool NButtonControlWindow::WmPaint(WPARAM wParam, LPARAM lParam) {
  NProcedWindow* main = applicationProgram ? applicationProgram->GetMainWnd() : nullptr;
  for (int i = 0; main && i < buttons.Count(); ++i) {
    NToolButton* b = buttons[i];
    // Bit 0 means enabled and bit 1 means down: 3 gives an enabled pressed button, 0 a disabled
    // raised one. The state is set directly, not through PressButton, so painting posts no
    // commands.
    int s = main->GetCommandState(b->pressId);
    if (s & 1)
      b->state &= ~NToolButton::stateDisabled;
    else
      b->state |= NToolButton::stateDisabled;
    if (s & 2)
      b->state |= NToolButton::stateDown;
    else
      b->state &= ~NToolButton::stateDown;
  }
  return NToolButtonWindow::WmPaint(wParam, lParam);
}
