// The game links the system's build of this decoder, which reports no coverage and whose memory nobody watches.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
