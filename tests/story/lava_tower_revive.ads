# the revive video of LavaTowerRunTest is watched to its end
ready watched
