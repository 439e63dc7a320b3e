#pragma once

#include <string>

namespace host {

class Driver;

/// The language of hollimo-drive: one command a line, each answered by one line of JSON that has "ok".
class Protocol {
public:
    explicit Protocol(Driver& driver) : m_driver(driver) {}

    std::string execute(const std::string& line);
    bool hasQuit() const { return m_quit; }

private:
    Driver& m_driver;
    bool m_quit = false;
};

}  // namespace host
