// The probe's requests: one function per request, looked up by the request's
// first word; the rest of the request is its argument text.
#ifndef KOVREL_TEST_PROBEREQUESTS_H
#define KOVREL_TEST_PROBEREQUESTS_H

#include <string>

namespace kovprobe {

// Runs a request on the host's GUI thread and returns its reply (Windows-1251
// text). An unknown request replies "error: unknown request <name>"; a request
// that throws is answered by the caller.
std::string RunRequest(const std::string& request);

// The replies of failed requests begin with this.
constexpr const char* errorPrefix = "error: ";

#ifdef KOV_PROBE_HOST
// Inside kovrel.exe the probe is a plug-in with a master and requests of its own
// (probemaster.cpp); their table ends with a null name.
struct HostRequest {
  const char* name;
  std::string (*run)(const std::string& args);
};
extern const HostRequest hostRequests[];

// Requests of their own files (probe/host/*.cpp) add themselves at load time:
//   static kovprobe::HostRequestAdder add("name", Function);
struct HostRequestAdder {
  HostRequestAdder(const char* name, std::string (*run)(const std::string& args));
};
// The added request named so, or null.
std::string (*FindAddedRequest(const std::string& name))(const std::string& args);
}  // namespace kovprobe
class NModule;
class DBMaster;
namespace NCommon {
template <class T>
class NPointerVector;
}
namespace kovprobe {
void HostEntry(NModule* module, NCommon::NPointerVector<DBMaster>& masters);
#endif

}  // namespace kovprobe

#endif
