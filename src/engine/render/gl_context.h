#pragma once

// The one way into OpenGL ES 3, for the files of this folder alone.
#include <GLES3/gl3.h>

/// Which OpenGL context is current. GL names from an earlier context mean nothing in a later one, so whatever holds
/// a name also holds the context it was made in, and makes it anew when that context has gone.
namespace GlContext {

/// 0 while there is none.
int Current();

/// A new context became current.
int Begin();

/// The current one is about to go; names made in it must not be deleted any more.
void End();

}  // namespace GlContext
