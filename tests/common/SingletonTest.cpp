/*
 * Checks that Singleton builds its object once, on first use, even when eight threads ask
 * together, and that deriving from it adds no size.
 */
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "common/Singleton.h"

namespace
{
std::atomic<int> constructions{ 0 };

struct Service
{
	Service() { constructions++; }
	int value = 7;
};

TEST(SingletonTest, OneInstanceBuiltOnFirstUseWhicheverThreadComesFirst)
{
	EXPECT_EQ(constructions.load(), 0); // nothing built before the first call
	// Sized up front, so each thread writes its own element and no lock is needed.
	std::vector<Service*> seen(8, nullptr);
	std::vector<std::thread> threads;
	for (size_t i = 0; i < seen.size(); i++)
		threads.emplace_back([&seen, i] { seen[i] = &Singleton<Service>::Ref(); });
	for (std::thread& t : threads)
		t.join();
	for (Service* s : seen)
		EXPECT_EQ(s, &Singleton<Service>::Ref());
	EXPECT_EQ(constructions.load(), 1);
	Singleton<Service>::Ref().value = 9;
	EXPECT_EQ(Singleton<Service>::Ref().value, 9);
}

TEST(SingletonTest, HasNoFields)
{
	struct Derived : Singleton<Derived>
	{
		int own;
	};
	// An empty base takes no space, leaving just own.
	EXPECT_EQ(sizeof(Derived), sizeof(int));
}
}
