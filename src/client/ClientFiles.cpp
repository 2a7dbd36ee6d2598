// Client's whole-file and folder helpers: reading and writing files, testing for them,
// making folders and listing a folder by name and extension. Used by the stamp store,
// the host adapter (content), the local save browser, screenshots and brushes.
// They keep no state and may run on any thread.
#include "client/Client.h"
#include "client/FileIO.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <cstdio>
#include <exception>
#include <iostream>

namespace
{
std::atomic<unsigned> temporaryCounter{ 0 };
const char TemporaryPrefix[] = ".vellisand-";
const char TemporarySuffix[] = ".tmp";

// The folder part of a path ("." for a bare name) and the name in it.
void SplitPath(const std::string& path, std::string& folder, std::string& name)
{
	size_t slash = path.rfind('/');
	folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
	name = slash == std::string::npos ? path : path.substr(slash + 1);
}

// Reads up to limit + 1 bytes, so that a file that grew past the limit shows it.
bool ReadUpTo(int fd, size_t limit, std::string& content)
{
	content.clear();
	char block[65536];
	while (content.size() <= limit)
	{
		ssize_t got = read(fd, block, sizeof(block));
		if (got < 0 && errno == EINTR)
			continue;
		if (got < 0)
			return false;
		if (got == 0)
			break;
		content.append(block, size_t(got));
	}
	return true;
}

std::string UpperCase(std::string text)
{
	for (char& c : text)
		c = char(toupper(static_cast<unsigned char>(c)));
	return text;
}
}

std::vector<char> Client::ReadFile(std::string path)
{
	try
	{
		std::vector<char> content;
		// Never waits for a writer: a pipe opens at once and is then refused below.
		int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
		if (fd < 0)
			return content;
		struct stat info;
		// Folders, pipes and devices cannot be sized; they read as nothing.
		if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
		{
			close(fd);
			return content;
		}
		content.resize(size_t(info.st_size));
		size_t got = 0;
		while (got < content.size())
		{
			ssize_t n = read(fd, content.data() + got, content.size() - got);
			if (n < 0 && errno == EINTR)
				continue;
			if (n <= 0)
				break;
			got += size_t(n);
		}
		close(fd);
		// A file that shrank while being read gives what was there.
		content.resize(got);
		return content;
	}
	catch (const std::exception& e)
	{
		std::cerr << "Readfile: " << e.what() << std::endl;
		throw;
	}
}

namespace
{
int WriteWholeFile(const std::string& path, const void* bytes, size_t size)
{
	try
	{
		return ReplaceFile(path, bytes, size, 0666) ? 0 : 1;
	}
	catch (const std::exception& e)
	{
		std::cerr << "WriteFile: " << e.what() << std::endl;
		return 1;
	}
}
}

int Client::WriteFile(std::vector<char> data, std::string path)
{
	return WriteWholeFile(path, data.data(), data.size());
}

int Client::WriteFile(std::vector<unsigned char> data, std::string path)
{
	return WriteWholeFile(path, data.data(), data.size());
}

bool Client::FileExists(std::string path)
{
	FILE* file = fopen(path.c_str(), "rb");
	if (!file)
		return false;
	fclose(file);
	return true;
}

int Client::MakeDirectory(const char* path)
{
	return mkdir(path, 0755);
}

std::vector<std::string> Client::DirectorySearch(std::string directory, std::string search, std::string extension)
{
	return DirectorySearch(directory, UpperCase(search), std::vector<std::string>{ extension });
}

std::vector<std::string> Client::DirectorySearch(std::string directory, std::string search,
                                                 std::vector<std::string> extensions)
{
	std::vector<std::string> results;
	if (directory.empty() || (directory.back() != '/' && directory.back() != '\\'))
		directory += "/";
	DIR* folder = opendir(directory.c_str());
	if (!folder)
		return results;
	std::vector<std::string> listed;
	// Names of 4 characters or fewer cannot hold a name and an extension; "." and ".."
	// drop out with them.
	while (dirent* entry = readdir(folder))
	{
		RemoveIfStaleTemporary(folder, entry->d_name);
		if (std::string(entry->d_name).size() >= 5)
			listed.push_back(directory + entry->d_name);
	}
	closedir(folder);

	for (auto& path : listed)
	{
		bool extensionMatch = extensions.empty();
		std::string stem = path;
		for (auto& extension : extensions)
			if (path.size() >= extension.size() &&
			    path.compare(path.size() - extension.size(), extension.size(), extension) == 0)
			{
				extensionMatch = true;
				stem = path.substr(0, path.size() - extension.size());
				break;
			}
		bool searchMatch = search.empty() || UpperCase(stem).find(search) != std::string::npos;
		if (extensionMatch && searchMatch)
			results.push_back(path);
	}
	return results;
}

SmallFile ReadSmallFile(const std::string& path, size_t limit, std::string& content, std::string& reason)
{
	content.clear();
	int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
	if (fd < 0)
		return SmallFile::Missing;
	const std::string tooLarge = "it is larger than " + std::to_string(limit) + " bytes";
	struct stat info;
	SmallFile result = SmallFile::Refused;
	if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
		reason = "it is not a regular file";
	else if (size_t(info.st_size) > limit)
		reason = tooLarge;
	else if (!ReadUpTo(fd, limit, content))
		reason = std::string("it cannot be read: ") + strerror(errno);
	else if (content.size() > limit)
		reason = tooLarge;  // it grew while being read
	else
		result = SmallFile::Read;
	close(fd);
	if (result != SmallFile::Read)
		content.clear();
	return result;
}

bool WriteAll(int fd, const void* bytes, size_t size)
{
	const char* next = static_cast<const char*>(bytes);
	while (size > 0)
	{
		ssize_t written = write(fd, next, size);
		if (written < 0 && errno == EINTR)
			continue;
		if (written <= 0)
			return false;
		next += written;
		size -= size_t(written);
	}
	return true;
}

bool ReplaceFile(const std::string& path, const void* bytes, size_t size, unsigned mode, const char* temporaryName)
{
	std::string folderPath, name;
	SplitPath(path, folderPath, name);
	if (name.empty())
		return false;
	// Both names are taken relative to the folder, so a temporary name longer than the file's
	// own never makes the path too long.
	int folder = open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (folder < 0)
		return false;
	std::string temporary = temporaryName ? std::string(temporaryName)
	                                      : TemporaryPrefix + std::to_string(long(getpid())) + "-" +
	                                            std::to_string(temporaryCounter++) + TemporarySuffix;
	int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (temporaryName ? O_TRUNC : O_EXCL);
	int fd = openat(folder, temporary.c_str(), flags, mode);
	bool good = fd >= 0;
	if (good)
	{
		// A reused temporary may be left over from a write with other permissions.
		good = (!temporaryName || fchmod(fd, mode) == 0) && WriteAll(fd, bytes, size) && fsync(fd) == 0;
		good = close(fd) == 0 && good;
		good = good && renameat(folder, temporary.c_str(), folder, name.c_str()) == 0;
		if (!good)
			unlinkat(folder, temporary.c_str(), 0);
	}
	close(folder);
	return good;
}

bool IsWriteTemporary(const std::string& name, long* pid)
{
	const size_t prefix = sizeof(TemporaryPrefix) - 1, suffix = sizeof(TemporarySuffix) - 1;
	if (name.size() <= prefix + suffix || name.compare(0, prefix, TemporaryPrefix) != 0 ||
	    name.compare(name.size() - suffix, suffix, TemporarySuffix) != 0)
		return false;
	std::string middle = name.substr(prefix, name.size() - prefix - suffix);
	size_t dash = middle.find('-');
	if (dash == 0 || dash == std::string::npos || dash + 1 == middle.size())
		return false;
	for (size_t i = 0; i < middle.size(); i++)
		if (i != dash && !isdigit(static_cast<unsigned char>(middle[i])))
			return false;
	if (pid)
		*pid = std::strtol(middle.c_str(), nullptr, 10);
	return true;
}

void RemoveIfStaleTemporary(DIR* folder, const char* name)
{
	long pid = 0;
	// A process that no longer exists will never finish its write.
	if (IsWriteTemporary(name, &pid) && pid > 0 && pid != long(getpid()) && kill(pid_t(pid), 0) != 0 &&
	    errno == ESRCH)
		unlinkat(dirfd(folder), name, 0);
}
