// A restaurant whose customers a test can send away, add and check.
#pragma once

#include "customers/customer_mgr.h"
#include "support/business_test.h"

namespace customers {

using drive::Built;

class VisitTest : public drive::BusinessTest {
protected:
    using Couple = std::array<Handle<CustomerNor>, 2>;

    static CustomerMgr& Crowd() { return *CustomerMgr::Instance; }
    static int CountIn(NCSuatus state);

    /// Stops arrivals, and waits until only those on the benches are left. The books must then be clear.
    void Drain();
    /// Drained, and with no partner ever late.
    void OpenEmpty(Built built = Built::New, int chapter = 1);
    /// From the street.
    Couple Arrive(bool isBoosted = false);
    /// Admitted, and standing at the trays for the test to hand to a step. Grade 0 is any.
    static Couple Admit(int grade = 0);
    /// With the books checked at every frame.
    void PlayUntil(const std::function<bool()>& done, double mostSeconds = 240);

    /// Throws unless every counter agrees with the customers that it counts.
    static void CheckBooks();
};

/// For a test to change a loaded table.
template <class T>
T& Edit(const T& cell) {
    return const_cast<T&>(cell);
}

}  // namespace customers
