#pragma once
// Connects the game flow's seams to the services of this build (ads, loading screens, the app-tracker
// scene's start-up); called once at start-up with the scene registrations.
void installGameFlowBindings();
