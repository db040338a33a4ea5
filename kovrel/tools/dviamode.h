// DViaMode: adds vias to board nets and takes them away. A click on a
// conductor puts a via of the current type into its net; while the pointer
// rests on a via the mode deletes, and a click removes that via.
#ifndef KOVREL_TOOLS_DVIAMODE_H
#define KOVREL_TOOLS_DVIAMODE_H

#include "diterators.h"
#include "dmode.h"

class DViaPic;
class DRoadPic;

// The via whose point is the given one.
class KOV_EXPORT DIOnVia : public DownIterator {
 public:
  explicit DIOnVia(DPoint point) : point(point), via(nullptr) {}
  bool OnLeaf(DBasePic* object) override;

  DPoint point;
  DViaPic* via;
};

// The first conductor that reaches a pad at the point on any side.
class KOV_EXPORT DIPinOnRoad : public DownIterator {
 public:
  explicit DIPinOnRoad(DPoint point) : point(point), road(nullptr) {}
  bool OnLeaf(DBasePic* object) override;

  DPoint point;
  DRoadPic* road;
};

class KOV_EXPORT DViaMode : public DMode {
 public:
  enum { stInsert, stDelete };
  enum { viaBar = 17 };

  using DMode::DMode;

  void Activate() override;
  void EnterPoint(DPoint point, DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  void MovePoint(DPoint point, DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;

  // The via under the pointer, found again by its point before each use.
  DViaPic* via = nullptr;
  DPoint viaPoint;

 private:
  DViaPic* ViaAt(DPoint point);
};

#endif
