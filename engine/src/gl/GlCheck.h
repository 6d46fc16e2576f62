#pragma once
// A GL error check after each GL call, in builds with assertions (debug and sanitizer builds),
// so that a wrong state is reported at the call that made it: GL_CHECKED(glFoo(...)); for a
// call whose value is used, glCheck("glFoo") after it. Release builds pay nothing.

namespace engine {

#ifdef NDEBUG
inline void glCheck(const char*) {}
#define GL_CHECKED(call) call
#else
// Logs every pending GL error, naming the call after which it was seen.
void glCheck(const char* call);
#define GL_CHECKED(call)          \
    do {                          \
        call;                     \
        ::engine::glCheck(#call); \
    } while (0)
#endif

}  // namespace engine
