#pragma once
// The engine string: a reference-counted text, as arrays of names hold it.
#include <engine/Ref.h>
#include <string>

class QUVString : public engine::Ref {
public:
    static QUVString* string(const std::string& text);
    static QUVString* stringWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    const char* fetchstring() const { return text_.c_str(); }
    void applystring(const std::string& text) { text_ = text; }

private:
    std::string text_;
};
