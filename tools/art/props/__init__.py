"""Props that more than one landscape uses. Each draws from its foot, with y pointing up."""
