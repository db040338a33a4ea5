// The main frame of kovrel.exe: owns the profile, the masters' list, the menu and
// the vector font, holds the guide pane, the project window and the master window
// in two splitters, and routes the commands to them.
#ifndef KOVREL_WFRAME_H
#define KOVREL_WFRAME_H

#include <cstdint>

#include "NFrameWindow.h"
#include "NHTextViewer.h"
#include "NMenu.h"
#include "NPrinter.h"
#include "NString.h"
#include "NVector.h"
#include "kovdef.h"
#include "vectorfont.h"
// WM_AUTOMATION and its record; by its path, for the plug-ins that include this header.
#include "../../views/win/wframeservices.h"

class DBMaster;
struct DProp;
class NControlBar;
struct DEnvir;
class NHHelpSystem;
class WDCoord;
class WDMessage;
class UserConfig;
class WGuider;
class WMasterWindow;
class WProjectWindow;
class WPropBox;
class WSplitterWindow;
class WSwitchControl;

class WFrame : public NFrameWindow {
 public:
  explicit WFrame(HWND h);
  ~WFrame() override;

  void Setup() override;
  int GetCommandState(int id) override;
  int GetPathMenuId() override { return 240; }
  bool WmClose() override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  bool WmActivate(WPARAM wParam, LPARAM lParam) override;
  bool WmHelp(WPARAM wParam, LPARAM lParam) override;
  bool WmUser19(WPARAM wParam, LPARAM lParam) override;
  // The top bar and the property box below it, stretched to the client's width.
  int GetTopBarHeight() override;

  // Shows the box of the kind (2..17; others keep the shown one) with the
  // properties (the profile's defaults for null) and lays the frame out.
  KOV_EXPORT void FaSetPropBox(int kind, DProp* props);
  WPropBox* GetPropBox() const { return propBox; }

  // The libraries of "tools.cfg" and their masters, in list order.
  void LoadPlugins();
  // Help, the message line and the coordinate box.
  void SetStatusText(const char* text) override;
  KOV_EXPORT void SetCoordinates(double x, double y, double z);
  // A page of the help folder (".htm" added when missing) in the help window.
  KOV_EXPORT void ShowHelpPage(const char* page);
  KOV_EXPORT void MinimizeHelp();
  NHHelpSystem* GetHelpSystem() const { return helpSystem; }
  WDCoord* GetCoordBox() const { return coordBox; }
  WDMessage* GetMessageLine() const { return messageLine; }

  KOV_EXPORT void ShowGuidePage(const char* page);
  // Hides a shown guide pane (true) or shows a hidden one at 300 per mille (false),
  // only when the pane's state is the argument.
  KOV_EXPORT void ToggleGuidePane(bool shown);
  void ToggleProjectPane(bool shown);
  void RefreshBars();
  // Makes the bar the top bar; the old one stays for its owner.
  void SetControlBar(NControlBar* bar);
  // Writes the profile, then reads that of the new user and lays the panes out by it.
  void ChangeUser(const char* user);
  void ReadUserConfig();
  void WriteUserConfig();
  // Command 153: the environment options over the profile.
  void EnvironmentDialog();

  UserConfig* GetProfile() const { return profile; }
  const char* UserName() const { return userName.Text(); }
  WProjectWindow* GetProjectWindow() const { return projectWindow; }
  WMasterWindow* GetMasterWindow() const { return masterWindow; }
  WGuider* GetGuider() const { return guider; }
  WSplitterWindow* GetOuterSplitter() const { return outerSplitter; }
  WSplitterWindow* GetInnerSplitter() const { return innerSplitter; }

  NHHelpSystem* helpSystem;
  NHFileServer guideServer;
  NOwnedMenu* menu;
  WDCoord* coordBox;
  WDMessage* messageLine;
  // The last status text set before the message line existed (the plug-ins load
  // before the bottom bar is made); shown when it is.
  NCommon::NString earlyStatus;
  UINT clipboardFormats[3];
  WPropBox* propBox;
  WSplitterWindow* outerSplitter;
  WSplitterWindow* innerSplitter;
  WProjectWindow* projectWindow;
  WMasterWindow* masterWindow;
  WGuider* guider;
  NCommon::NString userName;
  NCommon::NString profilePath;
  NCommon::NPointerVector<NLibrary> libraries;
  VectorFont::Font font;
  NCommon::NPointerVector<DBMaster> masters;
  NPrinter printer;
  NWindowClass<WSwitchControl>* switchClass;
  UserConfig* profile;
  DEnvir* modelEnvir;  // the model's own block, back when the frame goes

 private:
  // The command of the focused window among the project tree and the tabs.
  NProcedWindow* EditTarget();
  void TogglePane(bool guide);
  bool ReadVectorFont();
  void CreateBottomBar();
};

// The id of the next control bar or tool-button window made for the frame (from 1).
int NextControlBarId();

KOV_EXPORT WFrame* GetKovrelWindow();
KOV_EXPORT VectorFont::Font* GetVectorFont();
// The program's profile (null without a frame).
UserConfig* GetUserConfig();

#endif
