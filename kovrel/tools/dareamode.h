// DAreaMode: draws a board area on a sheet point by point; once closed the
// window side names its board (GetPlate).
#ifndef KOVREL_TOOLS_DAREAMODE_H
#define KOVREL_TOOLS_DAREAMODE_H

#include <cstdint>

#include "NVector.h"
#include "dcommonmode.h"

class DPlatePic;
class DProjectPic;

class KOV_EXPORT DAreaMode : public DCommonMode {
 public:
  DAreaMode(DViewer* viewer, DOwnerPic* document);

  void Show(DContext& context) override;
  void EnterPoint(DPoint point, DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  // Enter closes the outline as space does.
  bool KeyCommand(int code, DContext& context) override;
  void Finish(DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;
  int GetPropKind() override;
  void SetProp(DProp& prop) override;
  void MoveTo(DPoint point) override;

  // The board of the new area; null: no area, the outline stays.
  virtual DPlatePic* GetPlate() = 0;

  // The project's board of that name; null also for another kind of document
  // of that name. missing: no document has the name.
  DPlatePic* FindPlate(const char* name, bool& missing);
  // A new empty board of that name, one action "Создание платы".
  DPlatePic* CreatePlate(const char* name);

  DLineProp lineProp;
  NCommon::NVector<DPoint> points;
  DPoint pointer;
  DPoint vertex;
  int32_t angleMode;

 private:
  void CreateArea();
  DProjectPic* Project();
};

#endif
