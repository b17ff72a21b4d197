#pragma once

namespace game {

class Outside;

/// Advertisements are a placeholder panel; analytics and statistics go to services.log in the data folder; consent is
/// not required; a review is not available; the network answers for itself.
void UseLocalProviders(Outside& outside);

}  // namespace game
