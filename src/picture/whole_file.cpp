#include "picture/whole_file.h"

#include "platform/new_file.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr int MOST_NUMBERED_NAMES = 9999;

std::string systemError() {
    return std::strerror(errno);
}

std::string numberedName(const std::string& baseName, const std::string& extension, int number) {
    if (number == 1) {
        return baseName + extension;
    }
    return baseName + "-" + std::to_string(number) + extension;
}

// The temporary file is created by this call alone, with the permissions of any new file. Its
// name holds the process, so that two viewers saving at once never meet.
FILE* createTemporaryFile(const std::string& finalName, std::string& name) {
    for (int attempt = 1; attempt <= MOST_NUMBERED_NAMES; ++attempt) {
        name = "." + finalName + "." + std::to_string(currentProcessId()) + "-" +
               std::to_string(attempt);
        FILE* file = createNewFile(name);
        if (file != nullptr || errno != EEXIST) {
            return file;
        }
    }
    return nullptr;
}

// Writes the contents and closes the file, its data on the disk; the reason otherwise.
bool writeAndClose(FILE* file, const std::function<bool(FILE*, std::string&)>& write,
                   std::string& error) {
    if (!write(file, error)) {
        std::fclose(file);
        return false;
    }
    if (!syncToDisk(file)) {
        error = systemError();
        std::fclose(file);
        return false;
    }
    if (std::fclose(file) != 0) {
        error = systemError();
        return false;
    }
    return true;
}

NewFileResult failed(const std::string& error) {
    return {.fileName = "", .error = error};
}

NewFileResult nameWrittenFile(const std::string& temporaryName, const std::string& baseName,
                              const std::string& extension) {
    for (int number = 1; number <= MOST_NUMBERED_NAMES; ++number) {
        const std::string name = numberedName(baseName, extension, number);
        if (renameWithoutReplacing(temporaryName.c_str(), name.c_str())) {
            return {.fileName = name, .error = ""};
        }
        if (errno != EEXIST) {
            const std::string error = systemError();
            std::remove(temporaryName.c_str());
            return failed(error);
        }
    }
    std::remove(temporaryName.c_str());
    return failed("every name up to " + numberedName(baseName, extension, MOST_NUMBERED_NAMES) +
                  " is taken");
}

} // namespace

NewFileResult writeWholeNewFile(const std::string& baseName, const std::string& extension,
                                const std::function<bool(FILE*, std::string& error)>& write) {
    // Hidden, so that a file manager never offers the file before it is whole.
    std::string temporaryName;
    FILE* file = createTemporaryFile(baseName + extension, temporaryName);
    if (file == nullptr) {
        return failed(systemError());
    }
    std::string error;
    const bool written =
        withFileSizeSignalIgnored([&] { return writeAndClose(file, write, error); });
    if (!written) {
        std::remove(temporaryName.c_str());
        return failed(error);
    }
    return nameWrittenFile(temporaryName, baseName, extension);
}
