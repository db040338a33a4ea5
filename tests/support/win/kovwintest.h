// Shared helpers of the Windows test programs (run under Wine and Xvfb).
#ifndef KOVREL_TEST_KOVWINTEST_H
#define KOVREL_TEST_KOVWINTEST_H

#include <windows.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace kovtest {

// The whole content of a file ("" when it cannot be read).
std::string ReadWhole(const std::string& path);
// Writes the file anew with these bytes; false when it cannot.
bool WriteWhole(const std::string& path, const std::string& bytes);
// The parts of a text between the separators; a text ending in one ends in an empty part.
std::vector<std::string> Split(const std::string& text, char by);
// The user's name as the program names the user's profile.
std::string UserName();

// Dispatches the messages waiting for this thread (and those that arrive within ms).
void PumpMessages(int ms = 0);

// Saves the screen area of a window (of any process) as KOV_SHOT_DIR/<name>.bmp;
// returns the path (empty on failure). Windows are shown and painted first.
std::string SaveScreenshot(HWND hwnd, const char* name);

// A visible top-level window of this process with the given class ("#32770" for
// message boxes), waiting up to ms for it to appear; null when none shows.
HWND FindOwnWindow(const char* className, int ms = 2000);

// The window's rectangle in its parent's client coordinates.
RECT ChildRect(HWND w);

// The window text as raw (Windows-1251) bytes.
std::string WindowText(HWND hwnd);
// The text of all static children of a dialog, joined by '\n'.
std::string DialogStaticText(HWND dlg);

// Runs fn on a helper thread that waits for a box of class "#32770", records its
// caption and static text and closes it with IDOK (or the given command). Useful
// around calls that show a modal message box.
struct BoxWatch {
  std::string caption, text;
  bool seen = false;
};
void WatchForBox(BoxWatch* watch, int ms = 5000, int command = IDOK);
void JoinBoxWatch();

// Waits (up to ms) for a visible dialog of this process with that caption.
HWND WaitOwnDialog(const char* caption, int ms = 5000);
// Waits for w to be gone or hidden, then settle ms more, so that its caller has had
// the time to use the answer.
bool WaitOwnGone(HWND w, int settle);

// Waits on a thread of its own (up to ms) for a visible dialog of class "#32770"
// with that caption and runs fn on it there, while the test's thread runs the
// modal loop; joined when the driver goes out of scope.
class DialogDriver {
 public:
  DialogDriver(const char* caption, std::function<void(HWND)> fn, int ms = 5000);
  ~DialogDriver();
  DialogDriver(const DialogDriver&) = delete;
  DialogDriver& operator=(const DialogDriver&) = delete;

 private:
  std::thread thread;
};

}  // namespace kovtest

#endif
