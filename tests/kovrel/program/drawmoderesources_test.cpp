// What the drawing, origin, designator, ruler, zoom, sheet, board and placement modes name in kovrel.exe's
// folder: their cursors, their help pages and the guide pages of their states.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

// GetFileAttributesA also succeeds for a directory, and it reports a missing path and an
// unreadable one with the same value, so a false result doesn't prove absence.
bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

TEST(DrawModeResources, CursorsAndPagesAreShipped) {
  // As a data file the program is only mapped: its entry point doesn't run and its imports aren't
  // resolved, which is enough for looking up resources.
  HMODULE exe = LoadLibraryExA(KOV_PROGRAM_DIR "/kovrel.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  // Stopping here matters, because FindResourceA with a null module would search the test's own
  // executable instead.
  ASSERT_TRUE(exe);
  // Cursors are looked up by group id, the first number in the graphcursor replies
  // drawmodes_test.cpp expects, such as 70 for the line tool. EXPECT keeps the loop going, so one
  // run reports each missing id.
  for (int id : {55, 56, 57, 58, 59, 60, 61, 67, 69, 70, 71, 72, 73, 75, 76, 91, 92, 93, 94, 97, 98, 99})
    EXPECT_TRUE(FindResourceA(exe, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(12))) << id;  // RT_GROUP_CURSOR
  // The copper polygon's net and layer dialogs, the placement's next component,
  // the bus's list and the net-list block.
  for (int id : {24, 74, 77, 82, 86}) EXPECT_TRUE(FindResourceA(exe, MAKEINTRESOURCEA(id), RT_DIALOG)) << id;
  // No ASSERT stands between the load and this call, so a missing resource can't leak the handle.
  // The remaining checks need only the disk.
  FreeLibrary(exe);
  const std::string help = KOV_PROGRAM_DIR "/help/";
  // These are the mode names plus dialog pages: MOrg becomes help/MOrg.htm, the page F1 opens in
  // that mode.
  for (const char* name :
       {"MLine",       "MRect",      "MFRect",    "MCircle",     "MArc",        "MRegion",          "MOrg",
        "MSymIdent",   "MRuler",     "MZoom",     "MZoomWindow", "MWire",       "MWireName",        "MUcom",
        "WDUnion",     "MTrace",     "MVia",      "MPolygon",    "WDSelectNet", "WDLayerSelect",    "MLineSize",
        "MCircleSize", "MMoveIdent", "MPrtIdent", "MPlace",      "WDPlace",     "MBrowseSheetComp", "MBus",
        "WDBus",       "MNetList",   "WDNetList", "MArea"})
    EXPECT_TRUE(Exists(help + name + ".htm")) << name;
  // LineFirstPoint becomes help/guider/G0LineFirstPoint.htm, shown while the line tool is in state
  // 0. Entries must match the file names letter for letter, so change a spelling only together
  // with its file.
  for (const char* guide : {"LineFirstPoint",   "LineNextPoint",
                            "RectFirstCorner",  "RectSeconfCorner",
                            "FRectFirstCorner", "FRectSeconfCorner",
                            "CircleCenter",     "CircleRadius",
                            "ArcCenter",        "ArcFirstPoint",
                            "ArcSecondPoint",   "RegionFirst",
                            "RegionNext",       "Org",
                            "SymIdPlace",       "SymIdEnter",
                            "RulerFrom",        "ZoomIn",
                            "ZoomOut",          "ZoomFirstCorner",
                            "ZoomSecondCorner", "WireFirst",
                            "WireNext",         "WNameSelect",
                            "WNamePlace",       "UcomPin",
                            "TraseFirst",       "TraseNext",
                            "ViaInsert",        "ViaDelete",
                            "PolygonFirst",     "PolygonNext",
                            "LineSizeFirst",    "LineSizeSecond",
                            "LineSizePlace",    "LineSizeEdit",
                            "CirSizeCenter",    "CirSizeRadius",
                            "CirSizePoint",     "CirSizePlace",
                            "CirSizeEdit",      "MoveIdentSelect",
                            "ModeIdentPlace",   "PrtIdPlace",
                            "PlaceSelect",      "PlaceCorner",
                            "PlacePlace",       "DBrowseSheetCompMode",
                            "BusFirstPoint",    "BusSecondPoint",
                            "BusNextPoint",     "BusNamePlace",
                            "BusNextNet",       "BusPattern",
                            "NetListPlace",     "AreaFirstPoint",
                            "AreaNextPoint"})
    EXPECT_TRUE(Exists(help + "guider/G0" + guide + ".htm")) << guide;
}

}  // namespace
