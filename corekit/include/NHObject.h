// Documents of the hypertext viewer: reference-counted objects (a page text or a
// picture) handed out by a document server. Portable; the file server and the
// picture object live in the Windows-bound library.
#ifndef KOVREL_NHOBJECT_H
#define KOVREL_NHOBJECT_H

#include <cstdint>

#include "NString.h"

class NHObjectViewer;
class NHServer;

class NHObject {
 public:
  enum { typeText = 1, typePicture = 2, nameSize = 260 };

  NHObject(NHServer* server, const char* name);
  NHObject(const NHObject&) = delete;
  NHObject& operator=(const NHObject&) = delete;
  virtual ~NHObject();
  virtual int GetType() { return 0; }
  virtual int Reserved() { return 0; }
  // A text object answers its NUL-terminated text, a picture its NBitMap*.
  virtual void* GetData() { return nullptr; }

  NHServer* server;
  int32_t refCount;
  char name[nameSize];
};

class NHTextObject : public NHObject {
 public:
  using NHObject::NHObject;
  int GetType() override { return typeText; }
};

class NHStringObject : public NHTextObject {
 public:
  NHStringObject(NHServer* server, const char* name);
  void* GetData() override;

  NCommon::NString text;
};

class NHServer {
 public:
  NHServer() : refCount(0) {}
  NHServer(const NHServer&) = delete;
  NHServer& operator=(const NHServer&) = delete;
  virtual ~NHServer();
  // Servers belong to whoever made them: this only counts down.
  virtual void Release();
  virtual void FreeObject(NHObject* object);
  virtual NHObject* GetHome(NHObjectViewer* viewer);
  virtual NHObject* GetObject(const char* link, NHObjectViewer* viewer);

  int32_t refCount;
};

// Drops one reference; the last one hands the object to its server (or deletes it).
void ReleaseHObject(NHObject* object);

#endif
