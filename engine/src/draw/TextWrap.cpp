/*
 * Splits text into paragraphs at newlines and fills each line greedily with words, asking the
 * caller's measure function about the whole candidate line. Empty text or an empty paragraph still
 * yields one empty line.
 */
#include "TextWrap.h"

namespace engine {

std::vector<std::string> wrapText(const std::string& text, float width, const std::function<float(const std::string&)>& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (width <= 0) {
            lines.push_back(paragraph);
        } else {
            std::string line;
            std::size_t i = 0;
            bool any = false;
            // The bound includes the size itself, so a trailing space yields a last empty word.
            while (i <= paragraph.size()) {
                std::size_t space = paragraph.find(' ', i);
                std::string word = paragraph.substr(i, space == std::string::npos ? std::string::npos : space - i);
                std::string candidate = any ? line + " " + word : word;
                // With one unit per character and width 5, "aa bb cc" keeps "aa bb" (exactly 5)
                // and moves "cc" down. Checking any first keeps an overlong first word from
                // pushing an empty line.
                if (any && measure(candidate) > width) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                any = true;
                if (space == std::string::npos) break;
                i = space + 1;
            }
            lines.push_back(line);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

} // namespace engine
