// Client's whole-file and folder helpers: reading and writing files, testing for them,
// making folders and listing a folder by name and extension. Used by the stamp store,
// the host adapter (content), the local save browser, screenshots and brushes.
// They keep no state and may run on any thread.
#include "client/Client.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <iostream>

namespace
{
// Writes every byte of data to path through a temporary file beside it that is renamed
// into place, so that a short write, a full disk or a failed close never leaves a
// truncated file where a good one was. 0 written, 1 failed.
template<typename Byte>
int WriteWholeFile(const std::vector<Byte>& data, const std::string& path)
{
	static std::atomic<unsigned> counter{ 0 };
	try
	{
		std::string temporary = path + ".tmp" + std::to_string(getpid()) + "." + std::to_string(counter++);
		int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
		if (fd < 0)
			return 1;
		const char* bytes = reinterpret_cast<const char*>(data.data());
		size_t left = data.size();
		bool good = true;
		while (left > 0)
		{
			ssize_t written = write(fd, bytes, left);
			if (written < 0 && errno == EINTR)
				continue;
			if (written <= 0)
			{
				good = false;
				break;
			}
			bytes += written;
			left -= size_t(written);
		}
		good = fsync(fd) == 0 && good;
		good = close(fd) == 0 && good;
		if (!good || rename(temporary.c_str(), path.c_str()) != 0)
		{
			unlink(temporary.c_str());
			return 1;
		}
		return 0;
	}
	catch (const std::exception& e)
	{
		std::cerr << "WriteFile:" << e.what() << std::endl;
		return 1;
	}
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
		int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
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

int Client::WriteFile(std::vector<char> data, std::string path)
{
	return WriteWholeFile(data, path);
}

int Client::WriteFile(std::vector<unsigned char> data, std::string path)
{
	return WriteWholeFile(data, path);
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
		if (std::string(entry->d_name).size() >= 5)
			listed.push_back(directory + entry->d_name);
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
