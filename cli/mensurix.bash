# Bash completion of mensurix: its commands and options, lookup's tables, the units of convert,
# calc's calculators and their inputs, each asked of the program itself so that none goes stale.

_mensurix() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} program=${COMP_WORDS[0]}
  local command=${COMP_WORDS[1]} IFS=$'\n'
  COMPREPLY=()
  if [[ $COMP_CWORD -eq 1 ]]; then
    COMPREPLY=($(compgen -W $'convert\nlookup\nmoney\neuro\nrates\ncalc\n--help\n--version' -- "$cur"))
    return
  fi
  case $command in
    convert)
      if [[ $prev == --places ]]; then
        COMPREPLY=($(compgen -W $'unlimited\n2\n4\n6\n8' -- "$cur"))
      elif [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W $'--places\n--grouping\n--no-grouping\n--json\n--list\n--help' -- "$cur"))
      elif [[ $COMP_CWORD -ge 3 ]]; then
        # Units whose names hold a space are typed in quotes; they are offered ready quoted.
        local unit
        while read -r unit; do
          [[ $unit == "$cur"* ]] || continue
          [[ $unit == *' '* ]] && unit=$(printf '%q' "$unit")
          COMPREPLY+=("$unit")
        done < <("$program" convert --list 2>/dev/null | cut -f2)
      fi ;;
    lookup)
      if [[ $COMP_CWORD -eq 2 ]]; then
        COMPREPLY=($(compgen -W "$("$program" lookup --list 2>/dev/null | cut -f1)"$'\n--list' -- "$cur"))
      elif [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W $'--json\n--help' -- "$cur"))
      fi ;;
    money|euro)
      [[ $cur == -* ]] && COMPREPLY=($(compgen -W $'--grouping\n--no-grouping\n--json\n--help' -- "$cur")) ;;
    rates)
      COMPREPLY=($(compgen -W $'--update\n--yes\n--json\n--help' -- "$cur")) ;;
    calc)
      local calculators
      calculators=$("$program" calc --help 2>/dev/null | sed -n '/^The calculators:/,$p' | sed -n 's/^  \([a-z-]*\) .*/\1/p')
      if [[ $COMP_CWORD -eq 2 ]]; then
        COMPREPLY=($(compgen -W "$calculators" -- "$cur"))
      elif [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W $'--places\n--grouping\n--no-grouping\n--json\n--help' -- "$cur"))
      else
        local inputs
        inputs=$("$program" calc --help 2>/dev/null | sed -n "/^  ${COMP_WORDS[2]} /,/^  [a-z]/p" | grep -o '[a-z0-9-]*=' | sort -u)
        compopt -o nospace 2>/dev/null
        COMPREPLY=($(compgen -W "$inputs" -- "$cur"))
      fi ;;
  esac
}
complete -F _mensurix mensurix
