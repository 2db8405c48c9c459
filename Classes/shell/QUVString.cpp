/*
 * Makes autoreleased strings, formatted or plain; a caller must retain the result to keep it past
 * the next pool drain.
 */
#include "shell/QUVString.h"

#include <cstdarg>
#include <engine/Format.h>

QUVString* QUVString::string(const std::string& text) {
    auto* s = new QUVString();
    s->text_ = text;
    s->autorelease();
    return s;
}

QUVString* QUVString::stringWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = engine::vformat(format, args);
    va_end(args);
    return string(text);
}
