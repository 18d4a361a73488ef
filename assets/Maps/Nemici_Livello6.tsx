<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Nemici_Livello6" tilewidth="64" tileheight="64" tilecount="7" columns="4">
 <image source="Sfondo_Livello6.png" width="256" height="64"/>
  <tile id="0" type="NavettaNemica">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.75"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="840"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="1.38"/>
    <property name="velocitaMassima" value="2.07"/>
   </properties>
  </tile>
  <tile id="1" type="CacciaVeloce">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="2.5"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="1120"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="0"/>
    <property name="dropMax" value="2"/>
    <property name="velocita" value="2.88"/>
    <property name="velocitaMassima" value="4.02"/>
   </properties>
  </tile>
  <tile id="2" type="NavettaVentaglio">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.75"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="1680"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="1.15"/>
    <property name="velocitaMassima" value="1.61"/>
   </properties>
  </tile>
  <tile id="3" type="NavettaSerpente">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.75"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="1960"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="0.29"/>
   </properties>
  </tile>
  <tile id="4" type="CorazzataPesante">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="11.25"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="3360"/>
    <property name="puntiColpo" value="15"/>
    <property name="dropMin" value="2"/>
    <property name="dropMax" value="4"/>
    <property name="velocita" value="0.57"/>
    <property name="velocitaMassima" value="0.8"/>
   </properties>
  </tile>
  <tile id="5" type="MinaRotante">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="6.25"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="2520"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
   </properties>
  </tile>
  <tile id="6" type="boss_Aurora">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="195"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="33000"/>
    <property name="puntiColpo" value="20"/>
    <property name="dropMin" value="10"/>
    <property name="dropMax" value="16"/>
    <property name="velocita" value="0.1"/>
   </properties>
  </tile>
</tileset>
