#pragma once
// One ordered list, for the whole process, of the calls the stand-in SDKs took ("Engagement.start",
// "OffersWidget.start", ...): the start-up order across SDKs is only visible in one place. Entries are short
// names, never the values given (keys and tokens stay out). Safe from any thread; reset between tests.

#include <string>
#include <string_view>
#include <vector>

namespace standin {

class Journal {
public:
    static void note(std::string_view sdk, std::string_view call);
    [[nodiscard]] static std::vector<std::string> entries();
    static void clear();
};

} // namespace standin
