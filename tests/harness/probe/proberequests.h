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

}  // namespace kovprobe

#endif
