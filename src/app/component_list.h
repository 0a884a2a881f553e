#pragma once

/// Makes every component class of the game known to the scene loader.
void RegisterGameComponents();
