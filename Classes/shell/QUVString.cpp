#include "shell/QUVString.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

QUVString* QUVString::string(const std::string& text) {
    auto* s = new QUVString();
    s->text_ = text;
    s->autorelease();
    return s;
}

QUVString* QUVString::stringWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (n > 0) {
        std::vector<char> buffer(std::size_t(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), std::size_t(n));
    }
    va_end(args);
    return string(text);
}
