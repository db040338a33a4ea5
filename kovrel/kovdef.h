// Export marks of the document model: kovrel.exe exports the model to its plug-ins,
// which import it; the native build and the test programs need no marks.
#ifndef KOVREL_KOVDEF_H
#define KOVREL_KOVDEF_H

#if defined(_WIN32) && defined(KOV_PLUGIN)
#define KOV_EXPORT __declspec(dllimport)
#elif defined(_WIN32)
#define KOV_EXPORT __declspec(dllexport)
#else
#define KOV_EXPORT
#endif

#endif
