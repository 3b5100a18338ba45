// A stand-in for GNU Chess in the engine player's tests. It works in the
// current folder: it appends every byte it receives to fake-input.log,
// writes its process id to fake-pid.txt and plays fake-script.txt, one
// step a line:
//   read          wait for one whole input line
//   say TEXT      write TEXT and a line feed at once ("\r" and "\n" in TEXT
//                 are a carriage return and a line feed)
//   put TEXT      write TEXT without a line feed
//   repeat TEXT   write TEXT and a line feed forever, reading nothing
//   stream TEXT   write TEXT forever without a line feed, reading nothing
//   pause MS      sleep MS milliseconds
//   await FILE    wait until the test makes FILE, so that what the test
//                 does in the meantime comes first, however slow it is
//   exit CODE     end at once with that exit code
//   crash         end by a signal, as a crashed program does
//   hang          ignore everything until killed
// After the last step it keeps reading until "quit" or the end of input.

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace
{
class Input
{
public:
    Input() : m_log(open("fake-input.log", O_WRONLY | O_CREAT | O_APPEND, 0644)) {}
    ~Input() { close(m_log); }

    // False at the end of input.
    bool readLine(std::string& line)
    {
        for (;;) {
            const std::string::size_type end = m_pending.find('\n');
            if (end != std::string::npos) {
                line = m_pending.substr(0, end);
                m_pending.erase(0, end + 1);
                return true;
            }
            char buffer[256];
            const ssize_t count = read(0, buffer, sizeof buffer);
            if (count <= 0)
                return false;
            if (write(m_log, buffer, static_cast<size_t>(count)) != count)
                return false;
            m_pending.append(buffer, static_cast<size_t>(count));
        }
    }

private:
    int m_log;
    std::string m_pending;
};

std::string unescape(const std::string& text)
{
    std::string result;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'r' || text[i + 1] == 'n')) {
            result += text[i + 1] == 'r' ? '\r' : '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

bool send(const std::string& text)
{
    std::string::size_type done = 0;
    while (done < text.size()) {
        const ssize_t count = write(1, text.data() + done, text.size() - done);
        if (count <= 0)
            return false;
        done += static_cast<std::string::size_type>(count);
    }
    return true;
}
}

int main()
{
    {
        std::ofstream pid("fake-pid.txt");
        pid << getpid() << '\n';
    }
    Input input;
    std::ifstream script("fake-script.txt");
    std::string step;
    std::string line;
    while (std::getline(script, step)) {
        const std::string::size_type blank = step.find(' ');
        const std::string command = step.substr(0, blank);
        const std::string argument = blank == std::string::npos ? std::string() : step.substr(blank + 1);
        if (command == "read") {
            if (!input.readLine(line))
                return 0;
        } else if (command == "say") {
            send(unescape(argument) + "\n");
        } else if (command == "put") {
            send(unescape(argument));
        } else if (command == "repeat" || command == "stream") {
            // Until the player stops reading: the write fails or SIGPIPE ends us.
            const std::string text = unescape(argument) + (command == "repeat" ? "\n" : "");
            for (;;)
                if (!send(text))
                    return 1;
        } else if (command == "pause") {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(argument)));
        } else if (command == "await") {
            while (access(argument.c_str(), F_OK) != 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } else if (command == "exit") {
            return std::stoi(argument);
        } else if (command == "crash") {
            raise(SIGKILL);
        } else if (command == "hang") {
            for (;;)
                pause();
        }
    }
    while (input.readLine(line) && line != "quit") {
    }
    return 0;
}
