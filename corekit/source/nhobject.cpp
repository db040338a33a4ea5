/*
 * Counts references to help objects: each starts with one, and dropping the last hands the object
 * to its server's FreeObject, or deletes it when it has no server. The base server finds no
 * objects.
 */
#include "NHObject.h"

#include <cstring>

NHObject::NHObject(NHServer* server, const char* name) : server(server), refCount(1) {
  std::memset(this->name, 0, sizeof this->name);
  // The zero fill keeps a name cut at nameSize - 1 terminated.
  if (name) std::strncpy(this->name, name, nameSize - 1);
}

NHObject::~NHObject() {}

NHStringObject::NHStringObject(NHServer* server, const char* name) : NHTextObject(server, name), text(256) {}

void* NHStringObject::GetData() { return const_cast<char*>(text.Text()); }

NHServer::~NHServer() {}

void NHServer::Release() { --refCount; }

void NHServer::FreeObject(NHObject* object) { delete object; }

NHObject* NHServer::GetHome(NHObjectViewer*) { return nullptr; }

NHObject* NHServer::GetObject(const char*, NHObjectViewer*) { return nullptr; }

void ReleaseHObject(NHObject* object) {
  if (!object) return;
  if (object->refCount-- != 1) return;
  if (object->server)
    object->server->FreeObject(object);
  else
    delete object;
}
