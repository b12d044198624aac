// A fresh directory for a test, its working directory while the instance lives, and removed
// afterwards with whatever was left in it.
#pragma once

#include "support/png_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

class ScratchDirectory {
  public:
    ScratchDirectory() : previous_(std::filesystem::current_path()) {
        std::string name = (std::filesystem::temp_directory_path() / "vistal-picture-XXXXXX");
        path_ = mkdtemp(name.data());
        std::filesystem::current_path(path_);
    }
    ~ScratchDirectory() {
        std::filesystem::current_path(previous_);
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(path_);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    std::string path() const { return path_.string(); }
    std::vector<std::string> files() const { return filesIn(path_); }

    // The files of the directory that a descriptor of this process holds open, each as the
    // system names it ("name (deleted)" once removed).
    std::vector<std::string> filesHeldOpen() const {
        const std::string prefix = std::filesystem::canonical(path_).string() + "/";
        std::vector<std::string> held;
        for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code gone; // closed meanwhile by another thread: read as no file
            const std::string file = std::filesystem::read_symlink(descriptor.path(), gone);
            if (file.starts_with(prefix)) {
                held.push_back(file.substr(prefix.size()));
            }
        }
        return held;
    }

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// Permission bits do not bind root: a test run as root acts as nobody while an instance lives.
class WithoutRootPrivilege {
  public:
    WithoutRootPrivilege() : wasRoot_(geteuid() == 0) {
        if (wasRoot_ && seteuid(NOBODY) != 0) {
            ADD_FAILURE() << "cannot act as nobody";
        }
    }
    ~WithoutRootPrivilege() {
        if (wasRoot_ && seteuid(0) != 0) {
            ADD_FAILURE() << "cannot act as root again";
        }
    }
    WithoutRootPrivilege(const WithoutRootPrivilege&) = delete;
    WithoutRootPrivilege& operator=(const WithoutRootPrivilege&) = delete;

  private:
    static constexpr uid_t NOBODY = 65534;
    bool wasRoot_;
};
