#include "PrivateSoundServer.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

namespace quiz::test {

PrivateSoundServer::PrivateSoundServer()
{
    std::filesystem::create_directory(m_folder / "home");
    m_server = std::make_unique<ChildProcess>(Command{
        {"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--system=false",
         "--log-target=file:" + (m_folder / "server.log").string(),
         "-L", "module-native-protocol-unix socket=" + (m_folder / "pulse.sock").string() + " auth-anonymous=1",
         "-L", "module-null-sink sink_name=private_null"},
        {"HOME=" + (m_folder / "home").string(), "XDG_RUNTIME_DIR=" + m_folder.path().string()}});
    for (int i = 0; i < 100 && !std::filesystem::exists(m_folder / "pulse.sock"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!std::filesystem::exists(m_folder / "pulse.sock"))
        throw std::runtime_error("the private sound server did not start");
}

PrivateSoundServer::~PrivateSoundServer()
{
    kill();
}

std::string PrivateSoundServer::address() const
{
    return "unix:" + (m_folder / "pulse.sock").string();
}

void PrivateSoundServer::kill()
{
    m_server->kill(SIGKILL);
}

} // namespace quiz::test
