# the revive video of key_jump_after_revive.replay is watched to its end
ready watched
