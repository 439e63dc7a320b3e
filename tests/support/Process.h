#pragma once

#include <string>

/// A shell command that runs beside the test, and is ended with it at the latest.
class Process {
public:
    /// The command takes the place of its shell. Its stdout and its stderr are read as one.
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Without its line end. Empty when the output has ended, or none has come for a very long time.
    std::string readLine();
    /// Reads on until this line; false, with what came instead on stderr, when it never comes.
    bool waitForLine(const std::string& line);
    /// Asks it to end, as logging out does.
    void terminate() const;
    /// Waits for the end; -1 when that came by a signal.
    int waitForStatus();

private:
    int m_id = -1;
    int m_output = -1;
};
